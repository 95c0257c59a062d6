import QtQuick
import Zorvik.Cart
import Zorvik.Ui

CartItemRow {
    id: root

    implicitHeight: 156
    name: Tr.texts.of("screen_CartScreen_step_add_title")
    icon: AppTheme.texture_cart_steps_icon_add

    StyledButton {
        textKey: "screen_CartScreen_step_add_button"
        onClicked: root.send(Operations.PRESENT, undefined)
    }
}
