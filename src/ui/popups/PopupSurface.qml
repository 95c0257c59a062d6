import QtQuick
import Zorvik.Ui

// The ground of a popup that floats above the screen.
Quad {
    styleName: QuadStyles.popup_bg

    Accessible.role: Accessible.Dialog
}
