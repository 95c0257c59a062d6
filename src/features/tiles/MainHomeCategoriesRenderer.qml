import QtQuick
import Zorvik.Tiles
import Zorvik.Ui

ListRow {
    id: root

    required property categoryPairRow record
    readonly property int tileWidth: (root.width - 16) / 2

    implicitHeight: first.height

    CategoryTile {
        id: first

        width: root.tileWidth
        section: root.record.first
        onClicked: root.send(Operations.CATEGORY, first.section.id)
    }

    CategoryTile {
        id: second

        anchors.right: parent.right
        width: root.tileWidth
        visible: root.record.hasSecond
        section: root.record.second
        onClicked: root.send(Operations.CATEGORY, second.section.id)
    }
}
