import QtQuick
import Zorvik.Ui

Column {
    id: root

    required property infoPopupRow record

    spacing: 4

    StyledLabel {
        width: parent.width
        visible: root.record.title !== ""
        styleName: "renderer.InfoPopupRenderer.title"
        text: root.record.title
    }

    StyledLabel {
        width: parent.width
        visible: root.record.text !== ""
        styleName: "renderer.InfoPopupRenderer.text"
        text: root.record.text
    }
}
