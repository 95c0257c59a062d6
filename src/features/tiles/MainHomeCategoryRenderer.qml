import QtQuick
import Zorvik.Tiles
import Zorvik.Ui

ListRow {
    id: root

    required property categoryRow record

    implicitHeight: tile.height

    CategoryTile {
        id: tile

        width: root.width
        section: root.record
        deferred: root.isScrolling
        onClicked: root.send(Operations.CATEGORY, tile.section.id)
    }
}
