import QtQuick
import Zorvik.Checkout

OrderRow {
    id: root

    required property orderPersonalRow record

    OrderField { row: root; input: root.record.name }
    OrderField { row: root; input: root.record.phone }
}
