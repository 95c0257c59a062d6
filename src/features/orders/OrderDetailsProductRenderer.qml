import QtQuick
import Zorvik.Orders
import Zorvik.Ui

ListRow {
    id: root

    required property orderDetailsProductRow record

    implicitHeight: 64

    Card {
        anchors.fill: parent
        styleName: QuadStyles.menu_product_bg
    }

    Picture {
        x: 8
        y: 8
        width: root.height - 16
        height: root.height - 16
        source: root.record.picture
    }

    StyledLabel {
        x: 64
        y: 8
        width: root.width - 64 - 40
        clip: true
        wrapMode: Text.NoWrap
        styleName: LabelStyles.menu_product_name
        text: root.record.name
    }

    StyledLabel {
        x: 64
        y: root.height - 8 - height
        width: root.width - 64 - 40
        styleName: LabelStyles.menu_product_price
        text: root.record.priceText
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
