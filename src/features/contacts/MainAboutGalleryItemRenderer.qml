import QtQuick
import Zorvik.Ui

// One thumbnail of a strip of photos.
MouseArea {
    id: root

    required property int index
    required property string modelData
    property string name

    Accessible.role: Accessible.Button
    Accessible.name: root.name

    Picture {
        anchors.fill: parent
        source: root.modelData
    }
}
