import QtQuick
import Zorvik.Contacts
import Zorvik.Ui

AboutRow {
    id: root

    required property aboutButtonRow record

    implicitHeight: Math.max(Sizes.button_sm, label.height + 12)
    operation: root.record.operation
    Accessible.role: Accessible.Button
    Accessible.name: root.record.title

    Skin {
        anchors.fill: parent
        visible: root.pressed
        name: AppTheme.texture_buttonGrayQuietDown
    }

    Icon {
        id: icon

        x: root.inset
        anchors.verticalCenter: parent.verticalCenter
        name: root.record.icon
    }

    StyledLabel {
        id: label

        anchors.left: icon.right
        anchors.right: parent.right
        anchors.margins: root.inset
        anchors.verticalCenter: parent.verticalCenter
        styleName: AppTheme.style_button_quiet_gray
        text: root.record.title
    }
}
