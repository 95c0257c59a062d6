import QtQuick
import Zorvik.Ui
import Zorvik.Choices

TextRow {
    id: root

    required property productDescriptionRow record

    styleName: LabelStyles.product_desc
    text: root.record.text
    spaceAbove: 4
    spaceBelow: 8
}
