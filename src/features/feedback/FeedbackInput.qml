import QtQuick
import Zorvik.Feedback
import Zorvik.Ui

// A one-line input that shows and edits one field of the form.
StyledInput {
    id: root

    required property FeedbackField field

    width: parent.width
    text: root.field.text
    error: root.field.error
    onEdited: text => root.field.edit(text)
}
