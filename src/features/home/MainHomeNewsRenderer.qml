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

    MainNewsTimeRenderer {
        id: even

        anchors.fill: parent
        visible: odd.opacity < 1
        news: root.record.even
        onClicked: root.send(Operations.NEWS, even.news.id)
    }

    MainNewsTimeRenderer {
        id: odd

        anchors.fill: parent
        opacity: root.record.showsOdd ? 1 : 0
        visible: odd.opacity > 0
        news: root.record.odd
        onClicked: root.send(Operations.NEWS, odd.news.id)

        Behavior on opacity {
            NumberAnimation {
                duration: AppTheme.ms(300)
            }
        }
    }
}
