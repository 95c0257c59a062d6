import QtQuick
import Zorvik.Ui

ListRow {
    id: root

    required property defaultDrawerRow record

    implicitHeight: Math.max(Sizes.button_sm, label.height)
    operation: Operations.SET

    Accessible.role: Accessible.ListItem
    Accessible.name: root.record.text

    Quad {
        anchors.fill: parent
        styleName: root.containsPress ? QuadStyles.drawer_bg_selected : ""
    }

    HSep {
        x: 16
        width: root.width - 32
        anchors.bottom: parent.bottom
    }

    StyledLabel {
        id: label

        width: root.width
        anchors.verticalCenter: parent.verticalCenter
        padding: 12
        leftPadding: 16
        rightPadding: 16
        styleName: LabelStyles.drawer_title
        text: root.record.text
    }
}
