import QtQuick
import Zorvik.Ui

// One dash of the strip above the pages; the one of the page in view is marked.
Skin {
    id: root

    required property int index
    // The strip lays its dashes out.
    readonly property PageIndicator strip: root.parent as PageIndicator

    x: root.strip?.segmentX(root.index) ?? 0
    width: root.strip?.segmentWidth ?? 0
    height: root.strip?.height ?? 0
    name: root.index === root.strip?.currentIndex ? AppTheme.texture_product_indicator_selected : AppTheme.texture_product_indicator
}
