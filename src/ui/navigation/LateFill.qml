import QtQuick
import Zorvik.Ui

// The body of a screen that fills late: unseen until the screen is built, then faded in.
Item {
    id: root

    required property StackScreen screen

    opacity: root.screen.isBuilt ? 1 : 0
    visible: root.screen.isBuilt

    Behavior on opacity {
        NumberAnimation {
            duration: AppTheme.ms(200)
        }
    }
}
