import QtQuick
import Zorvik.Checkout
import Zorvik.Ui

OrderRow {
    id: root

    required property orderDeafRow record

    StyledCheck {
        width: root.fullWidth
        topPadding: 8
        bottomPadding: 4
        styleName: AppTheme.style_button_check
        textKey: "FRAGMENT_ORDER_ADDITIONAL_PANEL_CHECK_DEAF"
        selected: root.record.isOn
        onClicked: root.send(Operations.SET, !root.record.isOn)
    }
}
