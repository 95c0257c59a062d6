import QtQuick
import Zorvik.Checkout

OrderRow {
    id: root

    required property orderPersonsRow record

    OrderField {
        width: root.halfWidth
        row: root
        input: root.record.persons
        prompt: ""
    }
}
