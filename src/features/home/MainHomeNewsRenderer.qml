import QtQuick
import Zorvik.Home
import Zorvik.News
import Zorvik.Ui

ListRow {
    id: root

    required property newsBannerRow record

    implicitHeight: Math.round(root.width * root.record.heightRatio)

    // Loaded ahead, so that the banner does not turn to a blank.
    Picture {
        anchors.fill: parent
        opacity: 0
        source: root.record.nextPicture
    }

    // A slide is a row of its own, and reports its tap as this row. It is made apart from this row, so that the list
    // does not take it for one of its own rows and fill it as one.
    component Slide: Loader {
        id: slide

        property newsRow news

        anchors.fill: parent
        sourceComponent: Component {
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
