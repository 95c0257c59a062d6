import QtQuick
import Zorvik.Cart
import Zorvik.Ui

CartItemRow {
    id: root

    required property stepAddRow record

    implicitHeight: 156
    name: root.record.name
    picture: root.record.picture

    StyledButton {
        textKey: root.record.isSelected ? "screen_StepAddScreen_button_added" : "screen_StepAddScreen_button_add"
        onClicked: root.send(Operations.ADD, undefined)
    }
}
