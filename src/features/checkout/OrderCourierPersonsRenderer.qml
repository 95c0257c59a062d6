import QtQuick
import Zorvik.Checkout

OrderRow {
    id: root

    required property orderPersonsRow record

    OrderField { row: root; input: root.record.persons; width: root.halfWidth }
}
