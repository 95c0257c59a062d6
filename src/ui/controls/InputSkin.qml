import QtQuick
import Zorvik.Ui

// The frame of a text input.
FadeImageSkin {
    id: root

    property bool focused
    property bool error

    name: root.error ? AppTheme.texture_input_bordered_error : root.focused ? AppTheme.texture_input_bordered_focused : AppTheme.texture_input_bordered_up
    fadesOutEarly: true
}
