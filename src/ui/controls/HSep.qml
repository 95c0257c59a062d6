import QtQuick
import Zorvik.Ui

// A horizontal separator line.
Quad {
    implicitWidth: 8
    implicitHeight: 1
    styleName: "sep"
}
