import QtQuick
import Zorvik.Ui

// A price that no longer holds, with the theme's line for old prices through its text.
StyledLabel {
    id: root

    // How far below the text's middle the line runs.
    property real strikeOffset: 0
    readonly property skinLook look: AppTheme.getProductPriceOld()

    wrapMode: Text.NoWrap
    maximumLineCount: 1

    Quad {
        x: root.leftPadding
        y: root.topPadding + Math.round((root.contentHeight - height) / 2 + root.strikeOffset)
        width: Math.min(root.contentWidth, root.width - root.leftPadding - root.rightPadding)
        height: root.look.height
        color: root.look.color
    }
}
