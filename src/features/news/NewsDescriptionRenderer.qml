import Zorvik.News
import Zorvik.Ui

ListRow {
    id: root

    required property newsDescriptionRow record

    implicitHeight: label.height

    StyledLabel {
        id: label

        x: 16
        width: root.width - 32
        bottomPadding: 16
        styleName: "style-regular-gray"
        text: root.record.text
    }
}
