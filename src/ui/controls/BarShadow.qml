import QtQuick
import Zorvik.Ui

// The shadow that a bar, its parent, casts on the content below it or, with `upwards`, above it.
Rectangle {
    id: root

    property bool upwards

    y: root.upwards ? -root.height : root.parent.height
    width: root.parent.width
    height: AppTheme.elevation_bar
    color: Qt.rgba(0x45 / 255, 0x45 / 255, 0x45 / 255, 0.2)
}
