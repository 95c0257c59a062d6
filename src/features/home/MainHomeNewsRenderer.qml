pragma ComponentBehavior: Bound

import QtQuick
import Zorvik.Home
import Zorvik.News
import Zorvik.Ui

ListRow {
    id: root

    required property newsBannerRow record

    // A slide is a news row of its own that reports its tap as this row. It is made apart from this row, since the
    // list would take a row inside its row for that row and fill it in its place.
    component Slide: Item {
        id: slide

        property newsRow news

        anchors.fill: parent

        Repeater {
            model: 1

            MainNewsTimeRenderer {
                index: root.index
                list: root.list
                x: 0
                width: slide.width
                height: slide.height
                record: slide.news
            }
        }
    }

    implicitHeight: Math.round(root.width * root.record.heightRatio)

    // Loaded ahead, so that the banner does not turn to a blank.
    Picture {
        anchors.fill: parent
        opacity: 0
        source: root.record.nextPicture
    }

    Slide {
        visible: odd.opacity < 1
        news: root.record.even
    }

    Slide {
        id: odd

        opacity: root.record.showsOdd ? 1 : 0
        visible: odd.opacity > 0
        news: root.record.odd

        Behavior on opacity {
            NumberAnimation {
                duration: AppTheme.ms(300)
            }
        }
    }
}
