import QtQuick
import Qt.labs.qmlmodels
import Zorvik.Orders
import Zorvik.Ui

Item {
    id: root

    required property OrderDetailsScreen presenter

    OrderDetailsCardRenderer {
        id: card

        x: 16
        y: 16
        width: root.width - 32
        visible: root.presenter.hasOrder
        record: root.presenter.card
    }

    RowList {
        anchors.top: card.bottom
        anchors.bottom: footer.top
        width: root.width
        clip: true
        rows: root.presenter.rows

        DelegateChoice { roleValue: "OrderDetailsProductRenderer"; OrderDetailsProductRenderer {} }
    }

    Quad {
        id: footer

        anchors.bottom: parent.bottom
        width: root.width
        height: repeat.visible ? repeat.height + 16 : 16
        styleName: QuadStyles.footer_bg

        BarShadow {
            upwards: true
        }

        // Also keeps taps from reaching the list under the bar.
        MouseArea {
            anchors.fill: parent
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

    StyledButton {
        x: 8
        y: root.height - 8 - Sizes.button_df
        width: Sizes.button_df
        height: Sizes.button_df
        visible: root.presenter.canReview
        styleName: AppTheme.style_button_quiet
        showsLabel: false
        iconName: AppTheme.texture_screenOrderDetailsReview
        iconSize: Sizes.button_df
        iconTint: AppColors.primary
        textKey: "POPUP_ORDER_REVIEW_TITLE"
        onClicked: root.presenter.review()
    }
}
