import QtQuick
import Zorvik.Ui

// The shadow that a bar, its parent, casts on the content below it or, with `upwards`, above it.
Rectangle {
    id: root

    property bool upwards

    y: root.upwards ? -root.height : root.parent.height
    width: root.parent.width
    height: 2 * AppTheme.elevation_bar
    gradient: Gradient {
        GradientStop {
            position: root.upwards ? 1 : 0
            color: "#33454545"
        }
        GradientStop {
            position: root.upwards ? 0 : 1
            color: "#00454545"
        }
    }
}
