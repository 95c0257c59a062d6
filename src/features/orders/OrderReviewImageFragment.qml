import QtQuick
import Zorvik.Ui

// The photo of a review, with the button that takes it away.
Picture {
    id: root

    signal closed

    width: 128
    height: 128
    radius: 8

    StyledButton {
        anchors.right: parent.right
        styleName: "style-button-quiet"
        iconName: "popup-order-review-butoon-icon-close"
        textKey: "popup_order_review_button_remove"
        onClicked: root.closed()
    }
}
