import QtQuick
import Qt.labs.qmlmodels
import Zorvik.Orders
import Zorvik.Ui

Item {
    id: root

    required property OrderDetailsScreen presenter

    RowList {
        anchors.fill: parent
        anchors.bottomMargin: footer.visible ? footer.height : Sizes.bottom
        rows: root.presenter.rows

        DelegateChoice { roleValue: "OrderDetailsCardRenderer"; OrderDetailsCardRenderer {} }
        DelegateChoice { roleValue: "OrderDetailsProductRenderer"; OrderDetailsProductRenderer {} }
    }

    BottomBar {
        id: footer

        visible: root.presenter.canRepeat || root.presenter.canReview
        contentHeight: Sizes.button_df + 16

        StyledButton {
            x: 8
            y: 8
            width: Sizes.button_df
            height: Sizes.button_df
            visible: root.presenter.canReview
            styleName: AppTheme.style_button_quiet
            iconName: AppTheme.texture_screenOrderDetailsReview
            iconSize: Sizes.button_df
            iconTint: AppColors.primary
            textKey: "POPUP_ORDER_REVIEW_TITLE"
            onClicked: root.presenter.review()
        }

        StyledButton {
            id: repeat

            x: root.width - repeat.width - 8
            y: 8
            visible: root.presenter.canRepeat
            textKey: "SCREEN_ORDER_DETAILS_BUTTON_REPEAT"
            onClicked: root.presenter.repeat()
        }
    }
}
