import QtQuick
import Zorvik.Orders
import Zorvik.Ui

ListRow {
    id: root

    required property orderDetailsProductRow record

    implicitHeight: Math.max(64, texts.height + 16)

    Card {
        anchors.fill: parent
        styleName: "menu.product.bg"
    }

    Picture {
        x: 8
        anchors.verticalCenter: parent.verticalCenter
        width: 48
        height: 48
        source: root.record.picture
    }

    Column {
        id: texts

        x: 68
        anchors.verticalCenter: parent.verticalCenter
        width: badge.x - texts.x - 8
        spacing: 4

        StyledLabel { width: texts.width; styleName: "menu.product.name"; text: root.record.name }
        StyledLabel { width: texts.width; styleName: "menu.product.price"; text: root.record.priceText }
    }

    Icon {
        id: badge

        x: root.width - badge.width - 8
        anchors.verticalCenter: parent.verticalCenter
        size: 24
        name: "circle"
        tint: AppColors.primary

        StyledLabel {
            id: amount

            anchors.centerIn: parent
            styleName: "style-regular-white-center"
            text: root.record.amount
        }
    }
}
