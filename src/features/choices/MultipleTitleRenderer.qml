import QtQuick
import Zorvik.Choices
import Zorvik.Ui

// The name of the product above the rows of a sheet.
ListRow {
    id: root

    required property productTitleRow record

    implicitHeight: Math.max(60, title.height + 24)

    StyledLabel {
        id: title

        x: 12
        width: root.width - 2 * title.x
        anchors.verticalCenter: parent.verticalCenter
        styleName: LabelStyles.popup_MultiplePopup_TitleRenderer_Title
        text: root.record.name
    }
}
