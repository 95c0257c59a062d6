import QtQuick
import Zorvik.Ui

MouseArea {
    id: root

    required property Toast presenter

    implicitHeight: Math.max(80, lines.height + 24)
    onClicked: root.presenter.hide()

    Accessible.role: Accessible.AlertMessage
    Accessible.name: root.presenter.title
    Accessible.description: root.presenter.text
    Accessible.onPressAction: root.presenter.hide()

    Skin {
        anchors.fill: parent
        name: AppTheme.texture_toast_bg

        Shadow {}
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

    Column {
        id: lines

        x: 58
        width: root.width - 2 * lines.x
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2

        StyledLabel {
            width: parent.width
            visible: root.presenter.title !== ""
            styleName: LabelStyles.toast_title
            text: root.presenter.title
            maximumLineCount: 4
        }

        StyledLabel {
            width: parent.width
            visible: root.presenter.text !== ""
            styleName: LabelStyles.toast_text
            text: root.presenter.text
            maximumLineCount: 14
        }
    }

    Icon {
        anchors.right: parent.right
        anchors.rightMargin: 18
        anchors.verticalCenter: parent.verticalCenter
        name: AppTheme.texture_toast_close
    }
}
