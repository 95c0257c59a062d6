import QtQuick
import Zorvik.Notices
import Zorvik.Ui

DialogCard {
    id: root

    required property NotificationPopup presenter

    popup: root.presenter
    title: root.presenter.title
    text: root.presenter.text
    labels: [Tr.texts.of("dialog_button_close")]
    onChosen: root.presenter.hide()

    Row {
        id: sum

        x: Math.round((root.contentWidth - sum.width) / 2)
        spacing: 8

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            size: 24
            name: AppTheme.texture_loyaltyCurrency
            tint: AppColors.product_price
        }

        // The amount is white, and so is the card.
        Skin {
            width: amount.width
            height: amount.height
            name: AppTheme.texture_popup_cart_add

            StyledLabel {
                id: amount

                padding: 6
                leftPadding: 16
                rightPadding: 16
                styleName: LabelStyles.popup_NotificationLoyaltyPopup_loyalty
                text: root.presenter.amount
            }
        }
    }
}
