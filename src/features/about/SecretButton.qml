import QtQuick
import Zorvik.Ui

StyledButton {
    id: root

    background: Rectangle {
        color: root.down ? "#474747" : "black"
    }
}
