pragma ComponentBehavior: Bound

import QtQuick
import Zorvik.Ui

DialogCard {
    id: root

    required property ActionDialog presenter

    popup: root.presenter
    title: root.presenter.title
    text: root.presenter.message
    labels: root.presenter.labels
    onChosen: index => root.presenter.press(index)

    Repeater {
        model: root.presenter.fields

        StyledInput {
            id: field

            required property int index
            required property alertFieldRow record

            width: root.contentWidth
            text: field.record.text
            prompt: field.record.prompt
            focus: field.record.autoFocus
            echoMode: field.record.isSecure ? TextInput.Password : TextInput.Normal
            inputMethodHints: field.record.inputMethodHints
            onEdited: text => root.presenter.setFieldText(field.index, text)
        }
    }
}
