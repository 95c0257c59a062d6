import QtQuick
import Zorvik.Ui

// One thumbnail of a strip of photos.
MouseArea {
    id: root

    required property int index
    required property string modelData

    Accessible.role: Accessible.Button
    Accessible.name: "Photo"

    Picture {
        anchors.fill: parent
        source: root.modelData
    }
}
