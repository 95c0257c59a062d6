import QtQuick
import Zorvik.Drawer
import Zorvik.Ui

ListRow {
    id: root

    required property drawerTitleRow record

    implicitHeight: Sizes.button_sm

    HSep {
        width: root.width
        visible: root.index > 0
    }

    StyledLabel {
        x: 16
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 4
        width: root.width - 32
        maximumLineCount: 1
        styleName: LabelStyles.drawer_title
        text: root.record.title
    }
}
