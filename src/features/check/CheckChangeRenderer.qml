pragma ComponentBehavior: Bound

import QtQuick
import Zorvik.Check
import Zorvik.Ui

CheckChoices {
    id: root

    required property checkChangeRow record

    titleKey: "SCREEN_CHECK_CHANGE_TITLE"

    CheckChangeInputRenderer {
        id: input

        listWidth: root.list?.width ?? 0
        prompt: root.record.prompt
        text: root.record.typed
        // A touch without text tells the handler that the guest has come to the input.
        onReleased: root.send(Operations.SET, undefined)
        onEdited: text => root.send(Operations.SET, text)
    }

    Repeater {
        model: root.record.presets.length

        CheckChangeButtonRenderer {
            id: preset

            height: input.height
            text: root.record.presets[preset.index] ?? ""
            selected: preset.index === root.record.selectedPreset
            onClicked: {
                input.focus = false;
                root.send(Operations.SHORTCHANGE, preset.text);
            }
        }
    }
}
