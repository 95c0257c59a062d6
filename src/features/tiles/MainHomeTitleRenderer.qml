import QtQuick
import Zorvik.Tiles
import Zorvik.Ui

ListRow {
    id: root

    required property titleRow record

    implicitHeight: 40

    StyledLabel {
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: 4
        width: root.width
        styleName: LabelStyles.fragment_out_title
        text: root.record.title
    }
}
