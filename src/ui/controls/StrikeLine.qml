import QtQuick
import Zorvik.Ui

// The line through an old price, across the text of its label.
Quad {
    id: root

    required property StyledLabel label
    readonly property skinLook look: AppTheme.getProductPriceOld()

    x: root.label.leftPadding
    y: root.label.topPadding + Math.round((root.label.contentHeight - root.height) / 2)
    width: Math.min(root.label.contentWidth, root.label.width - root.label.leftPadding - root.label.rightPadding)
    height: root.look.height
    color: root.look.color
}
