import Zorvik.News
import Zorvik.Ui

ListRow {
    id: root

    required property newsTitleRow record

    implicitHeight: label.height

    StyledLabel {
        id: label

        x: 16
        width: root.width - 32
        topPadding: 16
        bottomPadding: 8
        styleName: LabelStyles.fragment_out_title
        text: root.record.text
    }
}
