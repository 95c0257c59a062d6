import QtQuick
import Zorvik.Ui

// A pay system, one word to a line.
StyledButton {
    id: root

    required property int index
    required property int lines

    height: Math.max(50, root.lines * AppTheme.getFontTextFormat(ButtonStyles.toggle).lineHeight + 14)
    horizontalPadding: 8
    styleName: ButtonStyles.toggle
}
