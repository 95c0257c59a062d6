import QtQuick
import Zorvik.Ui
import Zorvik.Choices

TextRow {
    id: root

    required property modifierGroupRow record

    fixedHeight: 40
    styleName: LabelStyles.popup_ModifiersPopup_GroupRenderer_Title
    text: root.record.title
}
