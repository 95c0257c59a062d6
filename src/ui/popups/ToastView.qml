import QtQuick
import Zorvik.Ui

MouseArea {
    id: root

    required property Toast presenter
    property point pressedAt

    // A text that is too long for it is cut off: the toast never grows.
    implicitHeight: 80
    onPressed: mouse => root.pressedAt = Qt.point(mouse.x, mouse.y)
    // A tap closes it; a finger that moved on the way was dragging.
    onClicked: mouse => {
        if (Math.hypot(mouse.x - root.pressedAt.x, mouse.y - root.pressedAt.y) < Qt.styleHints.startDragDistance)
            root.presenter.hide();
    }

    Accessible.role: Accessible.AlertMessage
    Accessible.name: root.presenter.title
    Accessible.description: root.presenter.text
    Accessible.onPressAction: root.presenter.hide()

    Skin {
        anchors.fill: parent
        name: AppTheme.texture_toast_bg

        Shadow {
            distance: AppTheme.elevation_dialog
        }
    }

    Skin {
        height: parent.height
        name: AppTheme.texture_toast_sep
    }

    Icon {
        x: 18
        anchors.verticalCenter: parent.verticalCenter
        name: root.presenter.icon
    }

    Item {
        x: 58
        width: root.width - 2 * x
        height: root.height
        clip: true

        Column {
            id: lines

            width: parent.width
            anchors.verticalCenter: parent.verticalCenter

            StyledLabel {
                width: parent.width
                styleName: LabelStyles.toast_title
                text: root.presenter.title
            }

            StyledLabel {
                width: parent.width
                styleName: LabelStyles.toast_text
                text: root.presenter.text
            }
        }
    }

    Icon {
        anchors.right: parent.right
        anchors.rightMargin: 18
        anchors.verticalCenter: parent.verticalCenter
        name: AppTheme.texture_toast_close
    }
}
