import QtQuick
import Zorvik.News
import Zorvik.Tiles
import Zorvik.Ui

// The picture of a news item. A row measured by its picture is as high as the picture; otherwise it takes the size it
// is given, as a slide of the home banner does.
ListRow {
    id: root

    required property newsRow record

    implicitHeight: root.record.isMeassure ? picture.implicitHeight : 0

    TappablePicture {
        id: picture

        width: root.width
        height: root.record.isMeassure ? picture.implicitHeight : root.height
        name: root.record.name
        source: root.record.picture
        heightRatio: root.record.heightRatio
        deferred: root.isScrolling
        onClicked: root.send(Operations.NEWS, root.record.place)
    }
}
