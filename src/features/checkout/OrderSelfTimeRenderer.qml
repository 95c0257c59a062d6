import QtQuick
import Zorvik.Checkout

OrderRow {
    id: root

    required property orderSelfTimeRow record

    Row {
        spacing: root.pairGap

        OrderField { row: root; input: root.record.date; width: root.halfWidth }
        OrderField { row: root; input: root.record.time; width: root.halfWidth }
    }
}
