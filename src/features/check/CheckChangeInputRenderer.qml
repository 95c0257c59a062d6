import QtQuick
import Zorvik.Ui

// The amount that the guest types, a quarter of the screen wide.
StyledInput {
    id: root

    required property real listWidth

    width: Math.round(root.listWidth / 4)
    height: 45
}
