import QtQuick
import Zorvik.About
import Zorvik.Ui

StyledButton {
    id: root

    required property SecretPopup presenter

    background: Rectangle {
        color: root.down ? root.presenter.pressedButtonColor : root.presenter.buttonColor
    }
}
