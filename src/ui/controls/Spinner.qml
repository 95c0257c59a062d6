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

    // Nothing waits for a turn to end, so it keeps its pace whatever the scheduler's speed.
    NumberAnimation on rotation {
        from: 0
        to: 360
        duration: 900
        loops: Animation.Infinite
        running: root.visible
    }
}
