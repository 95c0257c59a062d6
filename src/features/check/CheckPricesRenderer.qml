import QtQuick
import Zorvik.Check
import Zorvik.Ui

ReceiptPiece {
    id: root

    required property checkPricesRow record

    implicitHeight: lines.y + lines.height

    HSep {
        x: 16
        y: 5
        width: lines.width
    }

    Column {
        id: lines

        x: 16
        y: 10
        width: root.width - 32

        CheckPriceLine {
            titleKey: "SCREEN_CHECK_ITEMS_TITLE_PRICE_WITHOUT_DISCOUNT"
            value: root.record.basketText
        }

        CheckPriceLine {
            titleKey: "SCREEN_CHECK_ITEMS_TITLE_DISCOUNT"
            value: root.record.discountText
        }

        CheckPriceLine {
            visible: root.record.deliveryText !== ""
            titleKey: "SCREEN_CHECK_ITEMS_TITLE_PRICE_DELIVERY"
            value: root.record.deliveryText
        }

        CheckPriceLine {
            isTotal: true
            titleKey: "SCREEN_CHECK_ITEMS_TITLE_PRICE_TOTAL"
            value: root.record.totalText
        }
    }
}
