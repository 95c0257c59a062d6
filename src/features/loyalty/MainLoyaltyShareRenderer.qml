import QtQuick
import Zorvik.Loyalty
import Zorvik.Ui

// Two tiles, each on its half of the row.
ListRow {
    id: root

    required property shareRow record
    readonly property int half: Math.floor(root.width / 2)

    implicitHeight: Math.round(root.width / 2)

    MainLoyaltyShareItemRenderer {
        width: root.half
        height: root.height
        tile: root.record.first
        deferred: root.isScrolling
        onClicked: root.send(Operations.SHARE, root.record.first.id)
    }

    MainLoyaltyShareItemRenderer {
        x: root.half
        width: root.width - root.half
        height: root.height
        visible: root.record.hasSecond
        tile: root.record.second
        deferred: root.isScrolling
        onClicked: root.send(Operations.SHARE, root.record.second.id)
    }
}
