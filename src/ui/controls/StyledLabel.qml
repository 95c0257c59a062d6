import QtQuick
import Zorvik.Ui

// The one label. Its text is never read as markup. It wraps at its width, and elides once its lines are limited.
Text {
    id: root

    property string styleName: LabelStyles.style_regular
    property string textKey
    readonly property textFormat format: AppTheme.getFontTextFormat(root.styleName)

    text: root.textKey ? Tr.texts.of(root.textKey) : ""
    textFormat: Text.PlainText
    font.family: root.format.font.family
    font.pixelSize: root.format.size
    font.weight: root.format.font.weight
    color: root.format.color
    horizontalAlignment: root.format.horizontalAlignment
    verticalAlignment: root.format.verticalAlignment
    lineHeightMode: Text.FixedHeight
    lineHeight: root.format.lineHeight
    wrapMode: Text.Wrap
    elide: root.maximumLineCount < 1000 ? Text.ElideRight : Text.ElideNone

    Accessible.role: Accessible.StaticText
    Accessible.name: root.text
}
