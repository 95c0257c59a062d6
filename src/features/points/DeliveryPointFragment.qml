import QtQuick
import Zorvik.Points
import Zorvik.Ui

// The panel under the map, which shows the selected point.
Item {
    id: root

    required property deliveryPointRow point

    implicitHeight: 104

    PointTexts {
        anchors.centerIn: parent
        width: root.width - 32
        point: root.point
    }

    StyledLabel {
        anchors.centerIn: parent
        width: root.width - 32
        visible: !root.point.isSelected
        styleName: LabelStyles.style_regular_gray_center
        textKey: "screen_delivery_point_map_hint"
    }
}
