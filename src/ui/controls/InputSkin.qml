import QtQuick
import Zorvik.Ui

// The frame of a text input.
Skin {
    id: root

    property bool focused
    property bool error

    name: root.error ? "input-bordered-error" : root.focused ? "input-bordered-focused" : "input-bordered-up"
    fades: true
    fadesOutEarly: true
}
