import QtQuick
import Zorvik.Ui

StyledButton {
    id: root

    property color restColor
    property color pressedColor

    background: Rectangle {
        color: root.down ? root.pressedColor : root.restColor
    }
}
