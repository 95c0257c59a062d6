import QtQuick
import Zorvik.Orders
import Zorvik.Ui

PopupSurface {
    id: root

    required property OrderReviewPopup presenter
    readonly property real lineWidth: root.width - 32

    implicitHeight: Math.min(body.y + lines.height + 16 + send.height + 16, root.presenter.stageHeight - 48)

    Accessible.name: root.presenter.title

    StyledLabel {
        id: title

        x: 24
        y: 24
        width: root.width - 48
        styleName: LabelStyles.style_title
        text: root.presenter.title
    }

    Flickable {
        id: body

        y: title.y + title.height
        width: root.width
        height: send.y - 16 - body.y
        contentHeight: lines.height
        interactive: lines.height > body.height
        clip: body.interactive
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds
        onFlickStarted: ThrowDeceleration.rethrow(body)

        Column {
            id: lines

            x: 16
            width: root.lineWidth
            topPadding: 16
            bottomPadding: 16
            spacing: 16

            OrderReviewFragment {
                width: root.lineWidth
                titleKey: "POPUP_ORDER_REVIEW_PARAM_TITLE_FOOD"
                value: root.presenter.answers[0]
                onRated: value => root.presenter.rate(0, value)
            }

            OrderReviewFragment {
                width: root.lineWidth
                titleKey: "POPUP_ORDER_REVIEW_PARAM_TITLE_DELIVERY"
                value: root.presenter.answers[1]
                onRated: value => root.presenter.rate(1, value)
            }

            OrderReviewFragment {
                width: root.lineWidth
                titleKey: "POPUP_ORDER_REVIEW_PARAM_TITLE_OPERATOR"
                value: root.presenter.answers[2]
                onRated: value => root.presenter.rate(2, value)
            }

            Item {
                width: root.lineWidth
                height: comment.height

                StyledTextArea {
                    id: comment

                    x: 8
                    width: parent.width - 16
                    promptKey: "POPUP_ORDER_REVIEW_COMMENT"
                    maximumLength: root.presenter.maximumLength
                    text: root.presenter.comment
                    onEdited: text => root.presenter.comment = text
                }

                StyledLabel {
                    anchors.right: comment.right
                    anchors.rightMargin: 8
                    y: comment.y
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

        ScrollWheel {
            parent: body
            enabled: body.interactive
            onTurned: distance => body.contentY = Math.max(0, Math.min(lines.height - body.height,
                                                                          body.contentY + distance))
        }
    }

    StyledButton {
        id: send

        x: root.width - send.width - 16
        y: root.height - send.height - 16
        styleName: AppTheme.style_button_quiet_primary
        textKey: "POPUP_ORDER_REVIEW_BUTTON_OK"
        onClicked: root.presenter.submit()
    }

    StyledButton {
        x: send.x - width
        y: send.y
        styleName: AppTheme.style_button_quiet_primary
        textKey: "POPUP_ORDER_REVIEW_BUTTON_CANCEL"
        onClicked: root.presenter.hide()
    }
}
