import QtQuick
import Zorvik.Choices

TextRow {
    id: root

    required property modifierGroupRow record

    styleName: "popup.ModifiersPopup.GroupRenderer.Title"
    text: root.record.title
}
