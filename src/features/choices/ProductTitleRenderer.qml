import QtQuick
import Zorvik.Choices

TextRow {
    id: root

    required property productTitleRow record

    styleName: "product.title"
    text: root.record.name
}
