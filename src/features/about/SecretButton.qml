import QtQuick
import Zorvik.Ui

StyledButton {
    id: root

    background: Quad {
        styleName: root.down ? "secret.button.down" : "secret.button"
    }
}
