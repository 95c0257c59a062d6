import QtQuick
import Zorvik.Choices
import Zorvik.Ui

OptionRow {
    id: root

    required property modifierRow record

    operation: Operations.MODIFIERS
    name: root.record.name
    priceText: root.record.priceText
    selected: root.record.amount > 0
    isRadio: false
    nameStyle: LabelStyles.popup_ModifiersPopup_SimpleRenderer_Title
    priceStyle: LabelStyles.popup_ModifiersPopup_SimpleRenderer_Price
    trailingRoom: stepper.visible ? stepper.width + 10 : 0

    // A finger that just misses a button must not toggle the row. The strip stays where the buttons would be when the
    // row has none, so that every check row answers the same touch alike.
    MouseArea {
        x: stepper.x - 16
        width: root.width - x
        height: root.height
    }

    Stepper {
        id: stepper

        x: root.width - 16 - stepper.width
        anchors.verticalCenter: parent.verticalCenter
        visible: root.record.hasStepper
        styleName: LabelStyles.popup_ModifiersPopup_SimpleRenderer_amount
        value: root.record.amount
        collapsed: root.record.amount === 0 || !root.record.hasStepper
        onStepped: change => root.send(Operations.ADD, change)
    }
}
