import QtQuick
import Zorvik.Ui

// The base of every renderer. A renderer adds `required property <rowType> record` and an implicit height (in a
// horizontal list: width). Rows are recycled, so they hold no state.
MouseArea {
    id: root

    required property int index
    // What a tap on the whole row asks for.
    property int operation: Operations.NONE
    // A row shown inside another row reports through its host: give it the host's list and index.
    property RowList list: root.ListView.view as RowList
    readonly property bool isScrolling: root.list?.moving ?? false

    // Reports an intent to the list's presenter, with this row's record as the item.
    function send(operation: int, value: var) {
        root.list.rows.send(root.index, operation, value);
    }

    x: root.list?.rowX ?? 0
    width: root.list?.isVertical ? root.list.rowWidth : root.implicitWidth
    acceptedButtons: root.operation === Operations.NONE ? Qt.NoButton : Qt.LeftButton
    onClicked: root.send(root.operation, undefined)
}
