import QtQuick
import Zorvik.Ui

// The activity indicator.
SpinnerArc {
    id: root

    property real size: 32

    implicitWidth: root.size
    implicitHeight: root.size
    color: AppColors.primary

    Accessible.role: Accessible.Animation

    // Nothing waits for a turn to end, so it keeps its pace whatever the scheduler's speed. It rests while the app is
    // in the background, where nothing is drawn but the turns would still wake the app sixty times a second.
    NumberAnimation on rotation {
        from: 0
        to: 360
        duration: 900
        loops: Animation.Infinite
        running: root.visible && root.Window.visibility !== Window.Hidden && root.Window.visibility !== Window.Minimized
    }
}
