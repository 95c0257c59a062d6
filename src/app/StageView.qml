import QtQuick
import Zorvik.App
import Zorvik.Ui

// Everything in the window: the application, and at first the launch picture over it.
Item {
    id: root

    required property Startup startup

    ViewHost {
        anchors.fill: parent
        presenter: root.startup.root
    }

    Backdrop {
        anchors.fill: parent
        name: root.startup.splash
    }

    Icon {
        anchors.right: parent.right
        // 40 pixels of the display wide, whatever its density.
        size: 40 / Math.max(1, Screen.devicePixelRatio)
        name: root.startup.showsAge ? AppTheme.texture_splash_age : ""
        tint: AppColors.black
    }
}
