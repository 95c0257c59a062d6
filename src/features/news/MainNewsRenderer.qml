import QtQuick
import Zorvik.News
import Zorvik.Ui

ListRow {
    id: root

    required property newsRow record

    implicitHeight: picture.height

    MainNewsTimeRenderer {
        id: picture

        width: root.width
        news: root.record
        deferred: root.isScrolling
        onClicked: root.send(Operations.NEWS, root.record.id)
    }
}
