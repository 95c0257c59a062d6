pragma ComponentBehavior: Bound

import QtQuick
import Zorvik.Ui

Item {
    id: root

    required property PopupLayer popups

    Repeater {
        model: root.popups.frames

        PopupFrame {
            width: root.width
            height: root.height
            popups: root.popups
        }
    }
}
