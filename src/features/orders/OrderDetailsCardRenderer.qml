import QtQuick
import Zorvik.Orders
import Zorvik.Ui

// What the order is, above its products.
Card {
    id: root

    required property orderCardRow record

    implicitHeight: lines.height + 32
    styleName: QuadStyles.menu_product_bg

    Column {
        id: lines

        x: 16
        y: 16
        width: root.width - 32
        spacing: 8

        StyledLabel { width: lines.width; styleName: LabelStyles.menu_product_name; text: root.record.number }
        StyledLabel { width: lines.width; styleName: LabelStyles.menu_product_desc; text: root.record.date }

        Row {
            spacing: 4

            StyledLabel {
                id: caption

                styleName: LabelStyles.menu_product_desc
                textKey: "SCREEN_ORDER_DETAILS_ORDER_STATUS"
            }

            StyledLabel {
                width: lines.width - caption.width - 4
                styleName: LabelStyles.menu_product_desc
                color: root.record.statusColor
                text: root.record.status
            }
        }

        StyledLabel { width: lines.width; styleName: LabelStyles.menu_product_price; text: root.record.sum }
        StyledLabel { width: lines.width; styleName: LabelStyles.menu_product_desc; text: root.record.delivery }
    }
}
