import QtQuick
import Zorvik.Profile
import Zorvik.Ui

ListRow {
    id: root

    required property profileOrderRow record

    implicitHeight: lines.height + 28
    operation: Operations.OPEN

    Accessible.role: Accessible.Button
    Accessible.name: root.record.number

    Card {
        anchors.fill: parent
        styleName: QuadStyles.menu_product_bg

        Column {
            id: lines

            x: 16
            y: 14
            width: price.x - 24
            spacing: 4

            StyledLabel {
                width: parent.width
                styleName: LabelStyles.cart_title
                text: root.record.number
            }

            StyledLabel {
                width: parent.width
                styleName: LabelStyles.style_regular_gray
                text: root.record.date + "\n" + root.record.deliveryName
            }

            StyledLabel {
                width: parent.width
                styleName: LabelStyles.style_regular_bold
                color: root.record.statusColor
                text: root.record.status
            }
        }

        StyledLabel {
            id: price

            anchors.right: arrow.left
            anchors.rightMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            styleName: LabelStyles.cart_price
            text: root.record.priceText
        }

        Icon {
            id: arrow

            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            name: AppTheme.texture_arrowToRight
            tint: AppColors.primary
        }
    }
}
