import QtQuick
import Zorvik.Drawer
import Zorvik.Ui

ListRow {
    id: root

    required property drawerEntryRow record

    implicitHeight: 44
    operation: Operations.SET
    Accessible.role: Accessible.Button
    Accessible.name: root.record.title

    Quad {
        anchors.fill: parent
        styleName: root.containsPress ? QuadStyles.drawer_bg_selected : ""
    }

    Icon {
        id: icon

        x: 16
        anchors.verticalCenter: parent.verticalCenter
        size: 24
        name: root.record.icon
    }

    Picture {
        anchors.fill: icon
        fill: Picture.Fit
        fallback: ""
        source: root.record.picture
    }

    Column {
        x: 56
        anchors.verticalCenter: parent.verticalCenter
        width: root.width - 72

        StyledLabel {
            width: parent.width
            maximumLineCount: 1
            styleName: LabelStyles.drawer_title
            text: root.record.title
        }

        StyledLabel {
            width: parent.width
            visible: root.record.text !== ""
            maximumLineCount: 1
            styleName: LabelStyles.style_caption_gray
            text: root.record.text
        }
    }
}
