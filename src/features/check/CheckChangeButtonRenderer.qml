import QtQuick
import Zorvik.Ui

// One of the owner's amounts to give change from.
StyledButton {
    id: root

    required property int index

    horizontalPadding: 12
    styleName: ButtonStyles.toggle
}
