import QtQuick
import Zorvik.Ui

// One dash of the strip above the pages, at the start of its cell; the one of the page in view is marked.
Skin {
    id: root

    required property int index
    // The width of the dash's share of the strip.
    required property real cellWidth
    required property int currentIndex

    x: root.index * root.cellWidth
    width: 0.87 * root.cellWidth
    height: 4
    name: root.index === root.currentIndex ? AppTheme.texture_product_indicator_selected : AppTheme.texture_product_indicator
}
