import QtQuick
import Zorvik.Ui

ListRow {
    id: root

    implicitHeight: button.y + button.height

    StyledButton {
        id: button

        y: 24
        width: root.width
        styleName: ButtonStyles.button_lg_pr
        textKey: "SCREEN_CHECK_BUTTON_APPLY"
        onClicked: root.send(Operations.APPLY, undefined)
    }
}
