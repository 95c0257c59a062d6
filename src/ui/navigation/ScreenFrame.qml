import QtQuick
import Zorvik.Ui

// One stacked screen on the stage: its app bar, if it has one, over its view.
FocusScope {
    id: root

    required property StackScreen record
    required property ClStackScreenNavigator navigator
    readonly property bool isLeaving: root.navigator.leaving === root.record
    readonly property screenPose pose: root.isLeaving ? root.navigator.leavingPose : root.navigator.enteringPose

    x: root.pose.shift * root.width
    z: root.pose.z
    opacity: root.pose.opacity
    Component.onCompleted: root.focus = true

    ViewHost {
        anchors.fill: parent
        anchors.topMargin: appBar.active ? Sizes.header : 0
        presenter: root.record
    }

    Loader {
        id: appBar

        width: root.width
        active: root.record instanceof BaseScreen
        Component.onCompleted: appBar.setSource("AppBar.qml", { screen: root.record })
    }

    InputShield {
        anchors.fill: parent
        visible: root.isLeaving
    }
}
