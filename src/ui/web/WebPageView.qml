import QtQuick
import Zorvik.Ui

// The one web view, with a way on when a page fails.
Rectangle {
    id: root

    required property WebPage page
    property bool offersRetry: true

    color: AppColors.white

    // Named by its file, so that the web engine is loaded with the first page and not with this type.
    Loader {
        id: surface

        anchors.fill: parent
        active: root.page.state !== WebPage.Empty && (root.page.state !== WebPage.Failed || !root.offersRetry)
        Component.onCompleted: {
            WebEngineGraphics.prepare(root.Window.window);
            surface.setSource("WebSurface.qml", { page: root.page });
        }
    }

    // A page that failed would otherwise look loaded, with nothing on it and no way to try again.
    EmptyRenderer {
        anchors.fill: parent
        visible: root.offersRetry && root.page.state === WebPage.Failed
        icon: AppTheme.texture_alertError
        title: Tr.texts.of("SCREEN_BROWSER_MESSAGE_LOAD_ERROR")
        button: Tr.texts.of("SCREEN_LOAD_BUTTON_REPEAT")
        onClicked: root.page.reload()
    }
}
