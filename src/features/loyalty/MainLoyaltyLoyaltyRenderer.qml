import QtQuick
import Zorvik.Loyalty
import Zorvik.Tiles
import Zorvik.Ui

ListRow {
    id: root

    required property balanceCardRow record

    // In the proportions of the background, which so covers the card whole.
    implicitHeight: Math.round(root.width / 2)

    Skin {
        anchors.fill: parent
        name: AppTheme.texture_loyaltyBackground
    }

    BalanceLine {
        anchors.centerIn: parent
        maximumWidth: root.width - 32
        balanceText: root.record.balanceText
    }
}
