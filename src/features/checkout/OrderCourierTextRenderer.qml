import QtQuick
import Zorvik.Checkout

OrderRow {
    id: root

    required property orderTextRow record

    OrderField { row: root; input: root.record.input }
}
