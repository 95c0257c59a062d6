import QtQuick
import Zorvik.Ui

// A large picture of the theme that covers the item and keeps its proportions.
Item {
    id: root

    property alias name: picture.name

    clip: true

    Icon {
        id: picture

        readonly property real zoom: Math.max(root.width / Math.max(1, picture.implicitWidth),
                                              root.height / Math.max(1, picture.implicitHeight))

        anchors.centerIn: parent
        width: picture.implicitWidth * picture.zoom
        height: picture.implicitHeight * picture.zoom
    }
}
