import QtQuick
import Zorvik.About
import Zorvik.App
import Zorvik.Ui

Item {
    id: root

    required property Main presenter

    // Covers the window in its own proportions; what lies beyond the window's edges is simply not drawn.
    Skin {
        readonly property real zoom: Math.max((root.width + 2) / Math.max(1, implicitWidth),
                                              (root.height + 2) / Math.max(1, implicitHeight))

        anchors.centerIn: parent
        width: implicitWidth * zoom
        height: implicitHeight * zoom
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
