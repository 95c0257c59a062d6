import QtQuick
import Zorvik.Checkout
import Zorvik.Ui

OrderRow {
    id: root

    required property orderCourierTimeRow record

    StyledCheck {
        width: root.fullWidth
        topPadding: 4
        bottomPadding: 4
        styleName: AppTheme.style_check_as_radio
        textKey: "FRAGMENT_ORDER_COURIER_TIME_RADIO_ASAP"
        selected: root.record.isAsap
        onClicked: root.send(Operations.SET, true)
    }

    StyledCheck {
        width: root.fullWidth
        topPadding: 4
        bottomPadding: 4
        styleName: AppTheme.style_check_as_radio
        textKey: "FRAGMENT_ORDER_COURIER_TIME_RADIO_SET_TIME"
        selected: !root.record.isAsap
        onClicked: root.send(Operations.SET, false)
    }

    Row {
        spacing: root.pairGap

        OrderField { row: root; input: root.record.date; width: root.halfWidth }
        OrderField { row: root; input: root.record.time; width: root.halfWidth }
    }
}
