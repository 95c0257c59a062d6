import QtQuick
import Zorvik.Checkout
import Zorvik.Ui

OrderRow {
    id: root

    required property orderAddressRow record

    StyledButton {
        visible: root.record.offersSavedAddresses
        width: root.fullWidth
        styleName: AppTheme.style_button_quiet_primary
        textKey: "FRAGMENT_ORDER_ADDRESS_PANEL_BUTTON_ADDRESS"
        onClicked: root.send(Operations.ADDRESS, undefined)
    }

    OrderField { row: root; input: root.record.city }
    OrderField { row: root; input: root.record.street }
    // Two to a line; a hidden one takes no room.
    Flow {
        visible: implicitHeight > 0
        width: root.fullWidth
        spacing: root.pairGap

        OrderField { row: root; input: root.record.house; width: root.halfWidth }
        OrderField { row: root; input: root.record.entrance; width: root.halfWidth }
        OrderField { row: root; input: root.record.floor; width: root.halfWidth }
        OrderField { row: root; input: root.record.flat; width: root.halfWidth }
        OrderField { row: root; input: root.record.intercom; width: root.halfWidth }
        OrderField { row: root; input: root.record.structure; width: root.halfWidth }
    }
}
