import QtQuick
import Zorvik.Checkout

OrderRow {
    id: root

    required property orderPersonsRow record

    OrderField {
        width: Math.floor(root.fullWidth / 2)
        row: root
        input: root.record.persons
        prompt: ""
    }
}
