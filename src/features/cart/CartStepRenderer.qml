import QtQuick
import Zorvik.Cart
import Zorvik.Ui

CartItemRow {
    id: root

    required property cartStepRow record

    implicitHeight: 156
    name: root.record.name
    picture: root.record.picture
    fallback: ""

    StyledButton {
        horizontalPadding: 16
        textKey: "screen_StepAddScreen_button_added"
        onClicked: root.send(Operations.PRESENT, undefined)
    }

    CartPrice {
        icon: AppTheme.texture_cart_steps_icon_currency
        text: root.record.priceText
    }
}
