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
            name: "bonus-currency"
            tint: AppColors.product_price
        }

        // The amount is white, and so is the card.
        Skin {
            width: amount.width
            height: amount.height
            name: "popup-cart-add"

            StyledLabel {
                id: amount

                padding: 6
                leftPadding: 16
                rightPadding: 16
                styleName: "popup.NotificationLoyaltyPopup.loyalty"
                text: root.presenter.amount
            }
        }
    }
}
