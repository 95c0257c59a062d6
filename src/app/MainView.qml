import QtQuick
import Zorvik.About
import Zorvik.App
import Zorvik.Ui

Item {
    id: root

    required property Main presenter

    Backdrop {
        anchors.fill: parent
        anchors.margins: -1
        // A gradient this gentle looks the same sampled at its nearest pixel, and every frame samples it under the
        // whole window.
        smooth: false
        name: AppTheme.texture_background
    }

    NavigatorView {
        anchors.fill: parent
        // A modal popup borrows the keyboard; the input that had it gets it back.
        focus: !root.presenter.popups.topModal
        navigator: root.presenter.navigator
    }

    PopupLayerView {
        anchors.fill: parent
        popups: root.presenter.popups
    }

    SecretStrip {
        width: root.width
        screen: root.presenter.navigator.activeScreen as AboutAppScreen
    }

    Rectangle {
        anchors.right: parent.right
        width: 4
        height: 4
        visible: root.presenter.usesCustomServer
        color: root.presenter.serverMarkerColor
    }
}
