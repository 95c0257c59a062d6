import QtQuick
import Zorvik.Start
import Zorvik.Ui

ListRow {
    id: root

    required property placesRow record

    implicitHeight: Math.floor(root.width * root.record.heightRatio)
    operation: Operations.APPLY
    Accessible.role: Accessible.Button
    Accessible.name: root.record.name

    Picture {
        anchors.fill: parent
        opacity: root.pressed ? 0.85 : 1
        fallback: "places_default"
        source: root.record.picture
    }

    Quad {
        anchors.bottom: parent.bottom
        width: root.width
        height: name.implicitHeight + 16
        styleName: "menu.category.bg"

        StyledLabel {
            id: name

            anchors.centerIn: parent
            width: root.width - 32
            styleName: "style-title-center"
            text: root.record.name
        }
    }
}
