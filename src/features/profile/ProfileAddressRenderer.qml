import QtQuick
import Zorvik.Profile
import Zorvik.Ui

ListRow {
    id: root

    required property profileAddressRow record

    implicitHeight: Math.max(64, label.height + 28)

    Card {
        anchors.fill: parent
        styleName: "menu.product.bg"

        StyledLabel {
            id: label

            x: 16
            anchors.verticalCenter: parent.verticalCenter
            width: remove.x - 24
            styleName: "style-title"
            text: root.record.text
        }

        StyledButton {
            id: remove

            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            width: 48
            height: 48
            styleName: "style-button-quiet-primary"
            iconName: "profile-delete"
            iconTint: AppColors.primary
            textKey: "screen_profile_addresses_button_delete"
            showsLabel: false
            onClicked: root.send(Operations.REMOVE, undefined)
        }
    }
}
