import QtQuick
import Zorvik.Ui

// The translucent band along the bottom of the tile that is its parent.
Quad {
    anchors.left: parent.left
    anchors.right: parent.right
    anchors.bottom: parent.bottom
    styleName: QuadStyles.menu_category_bg
}
