pragma ComponentBehavior: Bound

import QtQuick
import Zorvik.About

// Shows how far the gesture of the about screen has come; nothing while there is no such screen.
Row {
    id: root

    required property AboutAppScreen screen

    Repeater {
        model: root.screen?.gesture.bars ?? []

        Rectangle {
            required property color modelData

            width: root.width / (root.screen?.gesture.stepCount ?? 1)
            height: 1
            color: modelData
        }
    }
}
