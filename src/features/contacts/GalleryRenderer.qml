import QtQuick
import Zorvik.Ui

// One page of the gallery: the whole picture, in its own proportions. A tap closes the gallery.
MouseArea {
    id: root

    required property string modelData

    Accessible.role: Accessible.Button
    Accessible.name: Tr.texts.of("dialog_button_close")

    Picture {
        anchors.fill: parent
        fill: Picture.Fit
        source: root.modelData
    }
}
