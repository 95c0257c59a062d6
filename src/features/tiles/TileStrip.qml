import QtQuick
import Zorvik.Ui

// The translucent band along the bottom of the tile that is its parent. Only its lower corners are round.
Item {
    id: root

    required property real radius

    anchors.left: parent.left
    anchors.right: parent.right
    anchors.bottom: parent.bottom
    clip: true

    Quad {
        anchors.fill: parent
        anchors.topMargin: -root.radius
        radius: root.radius
        styleName: QuadStyles.menu_category_bg
    }
}
