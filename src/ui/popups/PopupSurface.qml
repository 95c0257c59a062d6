import QtQuick
import Zorvik.Ui

// The ground of a popup that floats above the screen.
Quad {
    styleName: "popup.bg"

    Accessible.role: Accessible.Dialog
}
