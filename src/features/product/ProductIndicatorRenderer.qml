import QtQuick
import Zorvik.Ui

// One dash of the strip above the pages, at the start of its cell; the one of the page in view is marked.
Skin {
    id: root

    required property int index
    readonly property PageIndicator strip: root.parent as PageIndicator

    x: root.index * (root.strip?.cellWidth ?? 0)
    width: 0.87 * (root.strip?.cellWidth ?? 0)
    height: root.strip?.height ?? 0
    name: root.index === root.strip?.currentIndex ? AppTheme.texture_product_indicator_selected : AppTheme.texture_product_indicator
}
