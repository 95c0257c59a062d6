import QtQuick

// Keeps every touch, click, hover and wheel turn from what lies beneath.
MouseArea {
    acceptedButtons: Qt.AllButtons
    hoverEnabled: true
    preventStealing: true
    onWheel: wheel => wheel.accepted = true
}
