pragma ComponentBehavior: Bound

import QtQuick
import Zorvik.About
import Zorvik.Ui

Quad {
    id: root

    required property SecretPopup presenter

    styleName: QuadStyles.popup_bg

    Column {
        id: form

        x: 16
        y: 16
        width: root.width - 24
        spacing: 16

        Repeater {
            model: root.presenter.knownServers

            SecretButton {
                required property string modelData

                restColor: root.presenter.buttonColor
                pressedColor: root.presenter.pressedButtonColor
                width: form.width
                text: modelData
                onClicked: root.presenter.server = modelData
            }
        }

        Column {
            topPadding: 8
            spacing: 8

            StyledLabel {
                styleName: LabelStyles.style_title
                color: root.presenter.textColor
                text: "Server"
            }

            StyledInput {
                width: form.width
                text: root.presenter.server
                color: root.presenter.textColor
                selectedTextColor: root.presenter.textColor
                background: Rectangle { color: root.presenter.inputColor }
                onEdited: text => root.presenter.server = text
            }
        }

        SecretButton {
            x: (root.width - width) / 2 - form.x
            restColor: root.presenter.buttonColor
            pressedColor: root.presenter.pressedButtonColor
            text: "Apply"
            onClicked: root.presenter.apply()
        }

    }

    SecretButton {
        restColor: root.presenter.buttonColor
        pressedColor: root.presenter.pressedButtonColor
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        text: "Close"
        onClicked: root.presenter.hide()
    }
}
