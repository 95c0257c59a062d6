import QtQuick
import Zorvik.Choices
import Zorvik.Ui

// The name of the product above the rows of a sheet.
TextRow {
    id: root

    required property productTitleRow record

    fixedHeight: 60
    inset: 12
    styleName: LabelStyles.popup_MultiplePopup_TitleRenderer_Title
    text: root.record.name
}
