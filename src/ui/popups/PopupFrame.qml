import QtQuick
import Zorvik.Ui

// One popup on the stage: its overlay, its place, and its way in and out.
FocusScope {
    id: root

    required property BasePopup record
    required property PopupLayer popups
    readonly property BasePopup topModal: root.popups.topModal
    // Two bindings, because a view's height may follow from its width.
    readonly property rect across: root.record.place(root.width, root.height, 0, 0)
    readonly property rect down: root.record.place(root.width, root.height, 0, host.implicitHeight)
    readonly property point shift: root.record.shift

    function takeKeyboard() {
        // Asked afresh: a newer frame takes the keyboard before this one hears of it.
        if (root.record && root.popups.topModal === root.record && !root.activeFocus)
            root.forceActiveFocus();
    }

    onTopModalChanged: root.takeKeyboard()
    // The Tab key must not lead to a button under the overlay.
    onActiveFocusChanged: root.takeKeyboard()
    Component.onCompleted: root.takeKeyboard()

    Binding {
        target: root.record
        property: "stageHeight"
        value: root.height
        restoreMode: Binding.RestoreNone
    }

    InputShield {
        anchors.fill: parent
        visible: root.record.isModal
        onClicked: root.record.tapOutside()

        Rectangle {
            anchors.fill: parent
            visible: root.record.overlayPicture === ""
            color: AppTheme.getQuad().tint
            opacity: root.record.overlayOpacity
        }

        ZoomedPicture {
            anchors.fill: parent
            name: root.record.overlayPicture
            opacity: root.record.overlayOpacity
        }
    }

    InputShield {
        anchors.fill: host
    }

    ViewHost {
        id: host

        x: root.across.x + root.shift.x * (root.shift.x < 0 ? root.across.right : root.width - root.across.x)
        y: root.down.y + root.shift.y * (root.shift.y < 0 ? root.down.bottom : root.height - root.down.y)
        width: root.across.width
        height: root.down.height
        opacity: root.record.opacity
        presenter: root.record
    }

    InputShield {
        anchors.fill: host
        visible: root.record.isClosing
    }
}
