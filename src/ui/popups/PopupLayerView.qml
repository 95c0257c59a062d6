import QtQuick
import Zorvik.Ui

Item {
    id: root

    required property PopupLayer popups

    Repeater {
        model: root.popups.frames

        PopupFrame {
            anchors.fill: parent
        }
    }
}
