import QtQuick
import Zorvik.Ui

// A picture that works as a button. Its height follows from its width.
MouseArea {
    id: root

    required property string name
    required property string source
    required property real heightRatio
    property alias deferred: picture.deferred

    implicitHeight: Math.round(root.width * root.heightRatio)
    Accessible.role: Accessible.Button
    Accessible.name: root.name

    Picture {
        id: picture

        anchors.fill: parent
        source: root.source
    }
}
