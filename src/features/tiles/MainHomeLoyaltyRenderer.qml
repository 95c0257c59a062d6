import QtQuick
import Zorvik.Tiles
import Zorvik.Ui

ListRow {
    id: root

    required property balanceRow record

    implicitHeight: picture.height

    TappablePicture {
        id: picture

        width: root.width
        name: root.record.banner.name
        source: root.record.banner.picture
        heightRatio: root.record.banner.heightRatio
        deferred: root.isScrolling
        onClicked: root.send(root.record.banner.operation, undefined)
    }

    BalanceLine {
        anchors.centerIn: parent
        maximumWidth: root.width - 32
        balanceText: root.record.balanceText
    }
}
