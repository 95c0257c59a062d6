import QtQuick
import Zorvik.Checkout

OrderRow {
    id: root

    required property orderPointRow record

    OrderField { row: root; input: root.record.city }
    OrderField { row: root; input: root.record.point }
}
