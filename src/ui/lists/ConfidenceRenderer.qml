import QtQuick
import Zorvik.Ui

// The policy line as a row of a list.
ListRow {
    id: root

    implicitHeight: line.implicitHeight

    PolicyLine {
        id: line

        width: root.width
        onLinkClicked: root.send(Operations.CONFIDENCE, undefined)
    }
}
