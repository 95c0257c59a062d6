import QtQuick
import Zorvik.Drawer
import Zorvik.Ui

ListRow {
    id: root

    required property drawerTitleRow record

    implicitHeight: Sizes.button_sm

    StyledLabel {
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        width: root.width - 32
        maximumLineCount: 1
        styleName: LabelStyles.drawer_title
        text: root.record.title
    }
}
