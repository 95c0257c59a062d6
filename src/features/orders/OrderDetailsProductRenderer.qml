import QtQuick
import Zorvik.Orders
import Zorvik.Ui

ListRow {
    id: root

    required property orderDetailsProductRow record

    implicitHeight: Math.max(64, texts.height + 16)

    Card {
        anchors.fill: parent
        styleName: QuadStyles.menu_product_bg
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

        StyledLabel { width: texts.width; styleName: LabelStyles.menu_product_name; text: root.record.name }
        StyledLabel { width: texts.width; styleName: LabelStyles.menu_product_price; text: root.record.priceText }
    }

    Icon {
        id: badge

        x: root.width - badge.width - 8
        anchors.verticalCenter: parent.verticalCenter
        size: 24
        name: AppTheme.texture_circle
        tint: AppColors.primary

        StyledLabel {
            id: amount

            anchors.centerIn: parent
            styleName: LabelStyles.style_regular_white_center
            text: root.record.amount
        }
    }
}
