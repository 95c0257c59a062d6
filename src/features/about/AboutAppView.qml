import QtQuick
import Zorvik.About
import Zorvik.Ui

Item {
    id: root

    required property AboutAppScreen presenter

    WebPageView {
        anchors.fill: parent
        // A phone's own web view would cover the switch.
        visible: !root.presenter.hasOpenedSwitch
        page: root.presenter.page
    }

    // Lies under the app bar, and gets the touches that its buttons leave.
    MouseArea {
        y: -Sizes.header
        width: root.width
        height: Sizes.header
        onPressed: mouse => root.presenter.gesture.press(mouse.x)
        onPositionChanged: mouse => root.presenter.gesture.move(mouse.x)
        onReleased: root.presenter.gesture.release()
        onCanceled: root.presenter.gesture.reset()
    }
}
