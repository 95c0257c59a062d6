import QtQuick
import Zorvik.Ui

// The photo of a review, with the button that takes it away.
Picture {
    id: root

    signal closed

    width: 128
    height: 128

    StyledButton {
        anchors.right: parent.right
        styleName: AppTheme.style_button_quiet
        iconName: AppTheme.texture_popupOrderReviewButtonIconClose
        accessibleName: "Remove the photo"
        onClicked: root.closed()
    }
}
