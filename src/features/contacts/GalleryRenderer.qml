import QtQuick
import Zorvik.Ui

// One page of the gallery: the whole picture, in its own proportions.
MouseArea {
    id: root

    required property string modelData

    Accessible.role: Accessible.Button
    Accessible.name: "Photo"

    Spinner {
        anchors.centerIn: parent
        visible: picture.visible && !picture.ready && !picture.failed
        color: AppColors.white
    }

    Picture {
        id: picture

        anchors.fill: parent
        visible: root.modelData !== ""
        fill: Picture.Fit
        source: root.modelData
    }
}
