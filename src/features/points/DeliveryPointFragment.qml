import QtQuick
import Zorvik.Points

// The panel under the map, which shows the selected point.
Item {
    id: root

    required property deliveryPointRow point

    implicitHeight: 104

    PointTexts {
        x: 16
        y: 8
        width: root.width - 32
        point: root.point
        keepsLines: true
    }
}
