import QtQuick
import Zorvik.Ui

// A horizontal separator line.
Quad {
    id: root

    readonly property skinLook look: AppTheme.getHSep()

    implicitWidth: root.look.width
    implicitHeight: root.look.height
    color: root.look.color
}
