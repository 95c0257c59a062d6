import QtQuick
import Zorvik.News
import Zorvik.Ui

ListRow {
    id: root

    required property newsImageRow record

    implicitHeight: Math.round(root.record.heightRatio > 0 ? picture.width * root.record.heightRatio
                                                           : 0.4 * root.Window.height)

    Picture {
        id: picture

        x: 16
        width: root.width - 32
        height: root.height
        fill: Picture.Fit
        source: root.record.picture
    }
}
