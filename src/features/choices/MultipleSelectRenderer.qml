import QtQuick
import Zorvik.Choices
import Zorvik.Ui

OptionRow {
    id: root

    required property multipleSelectRow record

    operation: Operations.MULTIPLE
    name: root.record.name
    priceText: root.record.priceText
    selected: root.record.isSelected
    nameStyle: LabelStyles.popup_MultiplePopup_SelectRenderer_Title
    priceStyle: root.nameStyle
    markX: 12
    nameX: 46
    priceInset: 12
    textOffset: 0
}
