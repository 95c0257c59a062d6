import QtQuick
import Zorvik.Ui

Column {
    id: root

    required property infoPopupRow record

    spacing: 4

    StyledLabel {
        width: parent.width
        styleName: LabelStyles.renderer_InfoPopupRenderer_title
        text: root.record.title
    }

    StyledLabel {
        width: parent.width
        styleName: LabelStyles.renderer_InfoPopupRenderer_text
        text: root.record.text
    }
}
