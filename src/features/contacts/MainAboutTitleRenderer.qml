import QtQuick
import Zorvik.Contacts
import Zorvik.Ui

AboutRow {
    id: root

    required property aboutTitleRow record

    implicitHeight: Sizes.button_sm

    StyledLabel {
        x: root.inset
        anchors.verticalCenter: parent.verticalCenter
        width: root.width - 2 * root.inset
        styleName: LabelStyles.fragment_title
        text: root.record.title
    }
}
