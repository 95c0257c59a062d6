import QtQuick
import Zorvik.Choices

TextRow {
    id: root

    required property productDescriptionRow record

    styleName: "product.desc"
    text: root.record.text
    spaceAbove: 4
    spaceBelow: 8
}
