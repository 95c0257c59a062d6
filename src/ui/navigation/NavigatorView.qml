pragma ComponentBehavior: Bound

import QtQuick
import Zorvik.Ui

FocusScope {
    id: root

    required property ClStackScreenNavigator navigator

    Repeater {
        model: root.navigator.frames

        ScreenFrame {
            width: root.width
            height: root.height
            navigator: root.navigator
        }
    }
}
