import QtQuick
import Zorvik.Tiles
import Zorvik.Ui

ListRow {
    id: root

    required property bannerRow record

    implicitHeight: picture.height

    TappablePicture {
        id: picture

        width: root.width
        name: root.record.name
        source: root.record.picture
        heightRatio: root.record.heightRatio
        deferred: root.isScrolling
        onClicked: root.send(root.record.operation, undefined)
    }
}
