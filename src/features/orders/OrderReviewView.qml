import QtQuick
import Zorvik.Orders
import Zorvik.Ui

DialogCard {
    id: root

    required property OrderReviewPopup presenter

    popup: root.presenter
    title: root.presenter.title
    maximumShare: 0.72
    labels: [Tr.texts.of("POPUP_ORDER_REVIEW_BUTTON_CANCEL"), Tr.texts.of("POPUP_ORDER_REVIEW_BUTTON_OK")]
    onChosen: index => index === 0 ? root.presenter.hide() : root.presenter.submit()

    OrderReviewFragment {
        width: root.contentWidth
        titleKey: "POPUP_ORDER_REVIEW_PARAM_TITLE_FOOD"
        onRated: value => root.presenter.rate(0, value)
    }

    OrderReviewFragment {
        width: root.contentWidth
        titleKey: "POPUP_ORDER_REVIEW_PARAM_TITLE_DELIVERY"
        onRated: value => root.presenter.rate(1, value)
    }

    OrderReviewFragment {
        width: root.contentWidth
        titleKey: "POPUP_ORDER_REVIEW_PARAM_TITLE_OPERATOR"
        onRated: value => root.presenter.rate(2, value)
    }

    Column {
        spacing: 4

        StyledTextArea {
            width: root.contentWidth
            promptKey: "POPUP_ORDER_REVIEW_COMMENT"
            maximumLength: root.presenter.maximumLength
            text: root.presenter.comment
            onEdited: text => root.presenter.comment = text
        }

        StyledLabel {
            width: root.contentWidth
            horizontalAlignment: Text.AlignRight
            styleName: LabelStyles.style_regular_gray
            text: root.presenter.counter
        }
    }

    StyledButton {
        visible: !root.presenter.hasPhoto
        styleName: AppTheme.style_button_quiet_primary
        textKey: "popup_order_review_button_add"
        onClicked: root.presenter.addPhoto()
    }

    OrderReviewImageFragment {
        visible: root.presenter.hasPhoto
        image: root.presenter.photo
        onClosed: root.presenter.removePhoto()
    }
}
