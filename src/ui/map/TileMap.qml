pragma ComponentBehavior: Bound

import QtQuick
import Zorvik.Ui

// The one map: tiles and markers that the guest can drag, pinch and wheel. It works on without tiles.
Item {
    id: root

    required property MapModel map
    property bool rotates
    property bool hasZoomButtons
    property bool hasAttribution: true
    /// The line, in the map's own coordinates, above which the attribution and the zoom buttons stand.
    property real controlsBottom: root.height

    function zoom(factor: real) {
        root.map.zoomAt(Qt.point(root.width / 2, root.height / 2), factor);
    }

    clip: true

    Rectangle {
        anchors.fill: parent
        color: AppColors.gray
        opacity: 0.15
    }

    TileLayer {
        anchors.fill: parent
        map: root.map

        DragHandler {
            id: drag

            target: null
            maximumPointCount: 1
            onActiveChanged: if (drag.active) root.map.grab(drag.centroid.position)
            onCentroidChanged: if (drag.active) root.map.pull(drag.centroid.position, 1, 0)
        }

        PinchHandler {
            id: pinch

            target: null
            onActiveChanged: if (pinch.active) root.map.grab(pinch.centroid.position)
            onUpdated: root.map.pull(pinch.centroid.position, pinch.activeScale, root.rotates ? pinch.rotation : 0)
        }

        // Two notches make one zoom level.
        WheelHandler {
            target: null
            acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
            onWheel: event => root.map.zoomAt(Qt.point(event.x, event.y), 2 ** (event.angleDelta.y / 240))
        }

        Repeater {
            model: root.map.markersInView

            Icon {
                id: marker

                required property int index
                required property mapMarker record

                x: Math.round(marker.record.place.x - marker.width / 2)
                y: Math.round(marker.record.place.y - marker.height / 2)
                z: marker.record.isSelected ? 1 : 0
                name: marker.record.icon

                Accessible.role: Accessible.Button
                Accessible.name: marker.record.name

                MouseArea {
                    anchors.fill: parent
                    anchors.margins: -4
                    onClicked: root.map.markersInView.send(marker.index, Operations.SET)
                }
            }
        }
    }

    Icon {
        x: 8
        y: root.controlsBottom - height - 12
        visible: root.hasAttribution
        name: AppTheme.texture_poweredByGoogle
    }

    Column {
        x: root.width - width - 8
        y: root.controlsBottom - height - 16
        spacing: 4
        visible: root.hasZoomButtons

        MapZoomButton {
            iconName: AppTheme.texture_mapPlus
            accessibleName: "Zoom in"
            onClicked: root.zoom(2)
        }

        MapZoomButton {
            iconName: AppTheme.texture_mapMinus
            accessibleName: "Zoom out"
            onClicked: root.zoom(0.5)
        }
    }
}
