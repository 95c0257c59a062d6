import QtQuick
import Zorvik.Ui

// One page of the gallery: the whole picture, in its own proportions.
MouseArea {
    id: root

    required property string modelData

    Accessible.role: Accessible.Button
    Accessible.name: "Photo"

    Picture {
        anchors.fill: parent
        fill: Picture.Fit
        source: root.modelData
    }
}
