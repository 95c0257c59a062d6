import QtQuick
import Zorvik.Ui

StyledButton {
    id: root

    background: Quad {
        styleName: root.down ? QuadStyles.secret_button_down : QuadStyles.secret_button
    }
}
