import QtQuick
import Zorvik.Orders
import Zorvik.Ui

ListRow {
    id: root

    required property orderCardRow record

    implicitHeight: lines.height + 32

    Card {
        anchors.fill: parent
        styleName: "menu.product.bg"
    }

    Column {
        id: lines

        x: 16
        y: 16
        width: root.width - 32
        spacing: 8

        StyledLabel { width: lines.width; styleName: "menu.product.name"; text: root.record.number }
        StyledLabel { width: lines.width; styleName: "menu.product.desc"; text: root.record.date }

        Row {
            spacing: 4

            StyledLabel {
                id: caption

                styleName: "menu.product.desc"
                textKey: "SCREEN_ORDER_DETAILS_ORDER_STATUS"
            }

            StyledLabel {
                width: lines.width - caption.width - 4
                styleName: "menu.product.desc"
                color: root.record.statusColor
                text: root.record.status
            }
        }

        StyledLabel { width: lines.width; styleName: "menu.product.price"; text: root.record.sum }
        StyledLabel { width: lines.width; styleName: "menu.product.desc"; text: root.record.delivery }
    }
}
