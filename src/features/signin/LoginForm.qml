import QtQuick
import Zorvik.SignIn
import Zorvik.Ui

// The layout of both sign-in steps. The button follows the input closely, so that a soft keyboard does not hide it.
Quad {
    id: root

    required property LoginScreen presenter
    property alias buttonKey: button.textKey
    property alias promptKey: input.promptKey
    property alias phoneMask: input.phoneMask
    property alias maximumLength: input.maximumLength

    styleName: QuadStyles.screen_bg

    ScrollColumn {
        anchors.fill: parent
        anchors.bottomMargin: Sizes.bottom
        sidePadding: Math.max(24, (root.width - 420) / 2)
        verticalPadding: 32
        spacing: 24

        StyledInput {
            id: input

            width: parent.width
            styleName: InputStyles.input_lg
            digitsOnly: true
            // Only the number asks for the keyboard of digits; the code takes the one that comes.
            inputMethodHints: input.phoneMask ? Qt.ImhDigitsOnly : Qt.ImhNone
            focus: true
            text: root.presenter.text
            onEdited: text => root.presenter.text = text
        }

        PolicyLine {
            width: parent.width
            onLinkClicked: root.presenter.openPolicy()
        }

        StyledButton {
            id: button

            width: parent.width
            styleName: ButtonStyles.button_lg_pr
            onClicked: root.presenter.submit()
        }
    }
}
