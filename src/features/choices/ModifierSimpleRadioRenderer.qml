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
    nameStyle: LabelStyles.popup_ModifiersPopup_SimpleRenderer_Title
    priceStyle: LabelStyles.popup_ModifiersPopup_SimpleRenderer_Price
}
