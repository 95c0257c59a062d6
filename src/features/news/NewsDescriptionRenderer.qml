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
        styleName: LabelStyles.style_regular_gray
        text: root.record.text
    }
}
