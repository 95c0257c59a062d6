import QtQuick
import Zorvik.Checkout

OrderRow {
    id: root

    required property orderSelfTimeRow record

    OrderField { row: root; input: root.record.date; width: root.fullWidth - root.gap - root.timeWidth }
    OrderField { row: root; input: root.record.time; width: root.timeWidth }
}
