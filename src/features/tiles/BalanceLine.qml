import QtQuick
import Zorvik.Ui

// The bonus balance in large letters, which shrink when they do not fit.
Row {
    id: root

    required property string balanceText
    required property real maximumWidth

    scale: Math.min(1, root.maximumWidth / root.implicitWidth)
    spacing: 8

    StyledLabel {
        styleName: "renderer.MainHomeScreenLoyaltyRenderer.label"
        textKey: "FRAGMENT_MAIN_LOYALTY_COUNT_TITLE"
    }

    Icon {
        anchors.verticalCenter: parent.verticalCenter
        name: "bonus-currency"
        tint: AppColors.fragment_loyalty_title_font
    }

    StyledLabel {
        styleName: "renderer.MainHomeScreenLoyaltyRenderer.label"
        text: root.balanceText
    }
}
