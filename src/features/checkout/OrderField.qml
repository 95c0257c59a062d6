import QtQuick
import Zorvik.Checkout
import Zorvik.Ui

StyledInput {
    id: root

    required property OrderRow row
    required property orderInput input
    readonly property bool isPicker: root.input.operation !== Operations.NONE

    function scrollIntoView() {
        const list = root.row.list;
        const top = root.mapToItem(list, 0, 0).y;
        list.scrollBy(Math.min(0, top) + Math.max(0, top + root.height + root.row.gap - list.height));
    }

    width: root.row.fullWidth
    visible: root.input.isShown
    prompt: root.input.phoneMask || root.input.caption
    text: root.input.text
    error: root.input.hasError
    readOnly: root.isPicker || root.input.isLocked
    maximumLength: root.input.maximumLength
    phoneMask: root.input.phoneMask
    inputMethodHints: root.input.isNumeric ? Qt.ImhDigitsOnly : Qt.ImhNone
    onEdited: text => root.row.send(Operations.SET, { field: root.input.field, text: text })
    onClicked: root.row.send(root.input.operation, undefined)
    Accessible.name: root.input.caption

    onActiveFocusChanged: {
        if (root.activeFocus && (root.focusReason === Qt.TabFocusReason || root.focusReason === Qt.BacktabFocusReason))
            root.scrollIntoView();
    }
}
