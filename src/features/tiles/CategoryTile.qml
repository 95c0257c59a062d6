import QtQuick
import Zorvik.Tiles
import Zorvik.Ui

TappablePicture {
    id: root

    required property categoryRow section

    name: root.section.name
    source: root.section.picture
    heightRatio: root.section.heightRatio

    // Only the lower corners of the strip are round.
    Item {
        anchors.bottom: parent.bottom
        width: root.width
        height: label.implicitHeight + 12
        visible: root.section.showsName
        clip: true

        Quad {
            anchors.fill: parent
            anchors.topMargin: -root.radius
            radius: root.radius
            styleName: "menu.category.bg"
        }

        StyledLabel {
            id: label

            x: 8
            y: 6
            width: root.width - 16
            maximumLineCount: 2
            styleName: "menu.category.name"
            text: root.name
        }
    }
}
