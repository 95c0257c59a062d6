import QtQuick
import Zorvik.Choices
import Zorvik.Ui

TextRow {
    fixedHeight: 34
    inset: 12
    styleName: LabelStyles.popup_MultiplePopup_TextRenderer_Title
    text: Tr.texts.of("popup_MultiplePopup_TextRenderer_Title")
}
