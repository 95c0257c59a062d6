import QtQuick
import Zorvik.Loyalty
import Zorvik.Ui

ListRow {
    id: root

    required property shareRow record
    readonly property int tileWidth: (root.width - 8) / 2

    implicitHeight: root.tileWidth + 4

    MainLoyaltyShareItemRenderer {
        width: root.tileWidth
        tile: root.record.first
        onClicked: root.send(Operations.SHARE, root.record.first.id)
    }

    MainLoyaltyShareItemRenderer {
        anchors.right: parent.right
        width: root.tileWidth
        visible: root.record.second.id !== ""
        tile: root.record.second
        onClicked: root.send(Operations.SHARE, root.record.second.id)
    }
}
