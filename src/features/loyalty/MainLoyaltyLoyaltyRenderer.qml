import QtQuick
import Zorvik.Loyalty
import Zorvik.Tiles
import Zorvik.Ui

ListRow {
    id: root

    required property balanceCardRow record

    implicitHeight: Math.round(root.width * 0.36)

    ZoomedPicture {
        anchors.fill: parent
        name: AppTheme.texture_loyaltyBackground
    }

    BalanceLine {
        anchors.centerIn: parent
        maximumWidth: root.width - 32
        balanceText: root.record.balanceText
    }
}
