pragma ComponentBehavior: Bound

import QtQuick
import Zorvik.Check
import Zorvik.Ui

CheckChoices {
    id: root

    required property checkChangeRow record

    titleKey: "SCREEN_CHECK_CHANGE_TITLE"

    StyledInput {
        id: input

        width: Math.round((root.list?.width ?? 0) / 4)
        height: 45
        prompt: root.record.prompt
        text: root.record.typed
        // A touch without text tells the handler that the guest has come to the input.
        onReleased: root.send(Operations.SET, undefined)
        onEdited: text => root.send(Operations.SET, text)
    }

    Repeater {
        model: root.record.presets.length

        StyledButton {
            id: preset

            required property int index

            width: Math.max(56, implicitWidth)
            height: input.height
            horizontalPadding: 12
            styleName: ButtonStyles.toggle
            text: root.record.presets[preset.index] ?? ""
            selected: preset.index === root.record.selectedPreset
            onClicked: {
                input.focus = false;
                root.send(Operations.SHORTCHANGE, preset.text);
            }
        }
    }
}
