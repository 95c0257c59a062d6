import QtQuick
import Zorvik.Ui
import Zorvik.Choices

TextRow {
    id: root

    required property productTitleRow record

    styleName: LabelStyles.product_title
    text: root.record.name
    spaceAbove: 12
}
