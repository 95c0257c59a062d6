import QtQuick

// Qt's own wheel handling crawls; this moves three lines a notch.
WheelHandler {
    id: root

    signal turned(real distance)

    target: null
    acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
    onWheel: event => root.turned(-(event.pixelDelta.y || event.angleDelta.y * 0.75))
}
