import QtQuick
import Zorvik.Ui

// A raised surface.
Quad {
    styleName: "popup.bg"
    radius: 4

    Shadow {}
}
