import QtQuick
import Zorvik.Contacts
import Zorvik.Ui

AboutRow {
    id: root

    required property aboutButtonRow record

    implicitHeight: Sizes.button_sm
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
        anchors.left: icon.right
        anchors.right: parent.right
        anchors.margins: root.inset
        anchors.verticalCenter: parent.verticalCenter
        styleName: AppTheme.style_button_quiet_gray
        text: root.record.title
    }
}
