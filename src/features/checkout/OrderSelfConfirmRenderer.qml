import QtQuick
import Zorvik.Ui

// The bottom bar of both forms.
BottomBar {
    id: root

    property string price

    signal confirmed

    contentHeight: 104

    StyledLabel {
        x: 16
        anchors.verticalCenter: amount.verticalCenter
        width: root.width * 0.75 - x
        styleName: LabelStyles.bottompanel_title
        textKey: "SCREEN_ORDER_SELF_POINT_BOTTOM_PANEL_TITLE"
    }

    StyledLabel {
        id: amount

        x: root.width - width - 16
        y: 24 - height / 2
        styleName: LabelStyles.bottompanel_title
        text: root.price
    }

    StyledButton {
        x: 16
        y: root.contentHeight - height - 16
        width: root.width - 32
        textKey: "SCREEN_ORDER_SELF_POINT_BOTTOM_PANEL_BUTTON"
        onClicked: root.confirmed()
    }
}
