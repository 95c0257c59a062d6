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
    nameStyle: "popup.MultiplePopup.SelectRenderer.Title"
    priceStyle: root.nameStyle
}
