import QtQuick
import Zorvik.Ui

// The policy line as a row of a list.
ListRow {
    id: root

    property real padding: 16

    implicitHeight: line.implicitHeight + 2 * root.padding

    PolicyLine {
        id: line

        x: root.padding
        y: root.padding
        width: root.width - 2 * root.padding
        onLinkClicked: root.send(Operations.CONFIDENCE, undefined)
    }
}
