import QtQuick
import Zorvik.Ui

// A pay system, one word to a line.
StyledButton {
    id: root

    required property int index

    height: 50
    horizontalPadding: 8
    styleName: ButtonStyles.toggle
}
