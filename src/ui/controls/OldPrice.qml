import QtQuick
import Zorvik.Ui

// A price that no longer holds, with a line through it in the colour of old prices.
StyledLabel {
    id: root

    // How far below the label's middle the line runs.
    property real strikeOffset: 0

    wrapMode: Text.NoWrap
    maximumLineCount: 1

    Skin {
        width: root.width
        height: 1
        y: (root.height - 1) / 2 + root.strikeOffset
        name: "quad"
        tint: AppTheme.getFontColor("product.price.old")
    }
}
