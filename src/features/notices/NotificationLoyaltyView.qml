import QtQuick
import Zorvik.Notices
import Zorvik.Ui

PopupSurface {
    id: root

    required property NotificationPopup presenter

    implicitHeight: close.y + close.height + 10

    Accessible.name: root.presenter.title

    StyledLabel {
        id: title

        x: 20
        y: 20
        width: root.width - 40
        styleName: LabelStyles.dialog_title
        text: root.presenter.title
    }

    StyledLabel {
        id: message

        x: 20
        anchors.top: title.bottom
        anchors.topMargin: 20
        width: root.width - 40
        styleName: LabelStyles.dialog_text
        text: root.presenter.text
    }

    Row {
        id: sum

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: message.bottom
        spacing: 4

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            size: 24
            name: AppTheme.texture_loyaltyCurrency
            tint: AppColors.product_price
        }

        // The amount's style is white, and so is the card: on the card alone a credit of 150 would show no figure at
        // all, the card telling of points with a blank where their sum belongs, a plainly wrong result.
        Skin {
            anchors.verticalCenter: parent.verticalCenter
            width: amount.width
            height: amount.height
            name: AppTheme.texture_popup_cart_add

            StyledLabel {
                id: amount

                bottomPadding: 10
                styleName: LabelStyles.popup_NotificationLoyaltyPopup_loyalty
                text: root.presenter.amount
            }
        }
    }

    StyledButton {
        id: close

        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.top: sum.bottom
        anchors.topMargin: 20
        styleName: AppTheme.style_button_quiet_primary
        textKey: "dialog_button_close"
        onClicked: root.presenter.hide()
    }
}
