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
        contentHeight: 64

        StyledButton {
            x: 16
            y: 12
            visible: root.presenter.canReview
            horizontalPadding: 8
            iconName: AppTheme.texture_screenOrderDetailsReview
            iconSize: 24
            iconTint: AppColors.primary
            showsLabel: false
            textKey: "POPUP_ORDER_REVIEW_TITLE"
            onClicked: root.presenter.review()
        }

        StyledButton {
            id: repeat

            x: root.width - repeat.width - 16
            y: 12
            visible: root.presenter.canRepeat
            textKey: "SCREEN_ORDER_DETAILS_BUTTON_REPEAT"
            onClicked: root.presenter.repeat()
        }
    }
}
