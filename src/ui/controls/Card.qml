import QtQuick
import Zorvik.Ui

// A white surface with a fine outline, as round as the buttons and pictures on it.
Quad {
    styleName: QuadStyles.popup_bg
    radius: 8
    border.width: 1
    border.color: AppTheme.getQuad(QuadStyles.card_outline).color
}
