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
    isRadio: root.record.isRadio
    nameStyle: LabelStyles.popup_ModifiersPopup_SimpleRenderer_Title
    priceStyle: LabelStyles.popup_ModifiersPopup_SimpleRenderer_Price
    trailingRoom: stepper.visible ? stepper.width + 6 : 0

    // A finger that just misses a button must not toggle the row.
    MouseArea {
        x: stepper.x - 16
        width: root.width - x
        height: root.height
        visible: stepper.visible
    }

    Stepper {
        id: stepper

        x: root.width - 12 - stepper.width
        anchors.verticalCenter: parent.verticalCenter
        visible: root.record.hasStepper
        styleName: LabelStyles.popup_ModifiersPopup_SimpleRenderer_amount
        value: root.record.amount
        collapsed: root.record.amount === 0
        onStepped: change => root.send(Operations.ADD, change)
    }
}
