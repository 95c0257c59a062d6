import QtQuick
import Zorvik.Orders
import Zorvik.Ui

ListRow {
    id: root

    required property orderDetailsProductRow record

    implicitHeight: Math.max(64, texts.height + 16)

    Card {
        anchors.fill: parent
    }

    Picture {
        x: 8
        anchors.verticalCenter: parent.verticalCenter
        width: 48
        height: 48
        radius: 4
        source: root.record.picture
    }

    Column {
        id: texts

        x: 68
        anchors.verticalCenter: parent.verticalCenter
        width: badge.x - texts.x - 8
        spacing: 4

        StyledLabel { width: texts.width; maximumLineCount: 3; styleName: LabelStyles.menu_product_name; text: root.record.name }
        StyledLabel { width: texts.width; styleName: LabelStyles.menu_product_price; text: root.record.priceText }
    }

    // Dark inside the primary ring, because the amount is white.
    Rectangle {
        id: badge

        x: root.width - badge.width - 12
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(28, amount.implicitWidth + 16)
        height: 28
        radius: 14
        color: AppColors.black
        border.width: 2
        border.color: AppColors.primary

        StyledLabel {
            id: amount

            anchors.centerIn: parent
            styleName: LabelStyles.style_regular_white_center
            text: root.record.amount
        }
    }
}
