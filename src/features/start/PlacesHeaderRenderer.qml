import QtQuick
import Zorvik.Start
import Zorvik.Ui

ListRow {
    id: root

    required property placesHeaderRow record

    implicitHeight: Math.floor(root.width * root.record.heightRatio)

    Picture {
        anchors.fill: parent
        sharesCache: false
        fallback: ""
        source: root.record.picture
    }
}
