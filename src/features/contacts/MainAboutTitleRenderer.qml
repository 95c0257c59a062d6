import QtQuick
import Zorvik.Contacts
import Zorvik.Ui

AboutRow {
    id: root

    required property aboutTitleRow record

    implicitHeight: Math.max(Sizes.button_sm, title.height + 16)

    StyledLabel {
        id: title

        x: root.inset
        y: 10
        width: root.width - 2 * root.inset
        styleName: LabelStyles.fragment_title
        text: root.record.title
    }
}
