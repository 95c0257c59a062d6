import QtQuick
import Zorvik.Ui

ListRow {
    id: root

    required property defaultDrawerRow record

    implicitHeight: Math.max(Sizes.button_sm, label.height)
    operation: Operations.SET

    Accessible.role: Accessible.ListItem
    Accessible.name: root.record.text

    StyledLabel {
        id: label

        x: 16
        width: root.width - 32
        anchors.verticalCenter: parent.verticalCenter
        styleName: LabelStyles.drawer_title
        text: root.record.text
    }
}
