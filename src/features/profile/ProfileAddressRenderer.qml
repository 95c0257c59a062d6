import QtQuick
import Zorvik.Profile
import Zorvik.Ui

ListRow {
    id: root

    required property profileAddressRow record

    implicitHeight: Math.max(64, label.height + 28)

    Card {
        anchors.fill: parent
        styleName: QuadStyles.menu_product_bg

        StyledLabel {
            id: label

            x: 16
            anchors.verticalCenter: parent.verticalCenter
            width: remove.x - 24
            styleName: LabelStyles.style_title
            text: root.record.text
        }

        StyledButton {
            id: remove

            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            width: 48
            height: 48
            styleName: AppTheme.style_button_quiet_primary
            iconName: AppTheme.texture_profileDelete
            iconTint: AppColors.primary
            accessibleName: Tr.texts.of("ALERT_BUTTON_CLEAR")
            showsLabel: false
            onClicked: root.send(Operations.REMOVE, undefined)
        }
    }
}
