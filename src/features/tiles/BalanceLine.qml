import QtQuick
import Zorvik.Ui

// The bonus balance in large letters, which shrink when they do not fit.
Row {
    id: root

    required property string balanceText
    required property real maximumWidth

    scale: Math.min(1, root.maximumWidth / root.implicitWidth)
    spacing: 4

    StyledLabel {
        styleName: LabelStyles.renderer_MainHomeScreenLoyaltyRenderer_label
        textKey: "FRAGMENT_MAIN_LOYALTY_COUNT_TITLE"
    }

    Icon {
        anchors.verticalCenter: parent.verticalCenter
        name: AppTheme.texture_loyaltyCurrency
        tint: AppColors.fragment_loyalty_title_font
    }

    StyledLabel {
        styleName: LabelStyles.renderer_MainHomeScreenLoyaltyRenderer_label
        text: root.balanceText
    }
}
