import QtQuick
import Zorvik.Choices
import Zorvik.Ui

TextRow {
    styleName: LabelStyles.popup_MultiplePopup_TextRenderer_Title
    text: Tr.texts.of("popup_MultiplePopup_TextRenderer_Title")
    spaceAbove: 12
}
