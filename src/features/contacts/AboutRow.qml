import QtQuick
import Zorvik.Ui

// A row on the ground that the rows of one point share.
ListRow {
    readonly property real inset: 8

    Quad {
        anchors.fill: parent
        styleName: QuadStyles.menu_product_bg
    }
}
