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

    StyledLabel {
        id: title

        x: 56
        y: (root.height - height) / 2 - (caption.visible ? 9 : 2)
        width: root.width - 72
        maximumLineCount: 1
        styleName: LabelStyles.drawer_title
        text: root.record.title
    }

    StyledLabel {
        id: caption

        x: 56
        y: title.y + title.height - 4
        width: root.width - 72
        visible: root.record.text !== ""
        maximumLineCount: 1
        styleName: LabelStyles.style_caption_gray
        text: root.record.text
    }
}
