import QtQuick
import Zorvik.Feedback
import Zorvik.Ui

Quad {
    id: root

    required property FeedbackScreen presenter

    styleName: QuadStyles.screen_bg

    ScrollColumn {
        anchors.top: parent.top
        anchors.bottom: footer.top
        width: root.width
        sidePadding: 16
        verticalPadding: 16
        spacing: 12

        FeedbackInput {
            field: root.presenter.phone
            phoneMask: root.presenter.phoneMask
        }

        FeedbackInput {
            field: root.presenter.name
            promptKey: "screen_feedback_prompt_name"
            maximumLength: root.presenter.longestName
        }

        FeedbackInput {
            field: root.presenter.subject
            promptKey: "screen_feedback_prompt_title"
        }

        Column {
            width: parent.width
            bottomPadding: 8
            spacing: 8

            StyledTextArea {
                width: parent.width
                promptKey: "screen_feedback_prompt_message"
                maximumLength: root.presenter.longestMessage
                text: root.presenter.message.text
                error: root.presenter.message.error
                onEdited: text => root.presenter.message.edit(text)
            }

            StyledLabel {
                anchors.right: parent.right
                styleName: LabelStyles.feedback_count
                text: root.presenter.counter
            }
        }

        PolicyLine {
            width: parent.width
            onLinkClicked: root.presenter.openPolicy()
        }
    }

    BottomBar {
        id: footer

        contentHeight: send.height + 32

        StyledButton {
            id: send

            x: 16
            y: 16
            width: root.width - 32
            styleName: ButtonStyles.button_lg_pr
            textKey: "screen_feedback_button"
            onClicked: root.presenter.apply()
        }
    }
}
