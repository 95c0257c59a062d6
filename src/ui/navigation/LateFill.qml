import QtQuick
import Zorvik.Ui

// The body of a screen that fills late: unseen until the screen is built, then shown, faded in over `fadeMs` when set.
Item {
    id: root

    required property StackScreen screen
    property int fadeMs: 0

    opacity: root.screen.isBuilt ? 1 : 0
    visible: root.screen.isBuilt

    Behavior on opacity {
        enabled: root.fadeMs > 0

        NumberAnimation {
            duration: AppTheme.ms(root.fadeMs)
        }
    }
}
