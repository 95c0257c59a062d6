import QtQuick
import Zorvik.Check
import Zorvik.Ui

ReceiptPiece {
    id: root

    required property checkLineRow record
    property bool isModifier
    property bool isInPoints
    readonly property string styleName: root.isModifier ? LabelStyles.check_modifier_name : LabelStyles.check_product_name

    implicitHeight: title.y + title.height + 6

    StyledLabel {
        id: title

        x: root.isModifier ? 32 : 16
        y: root.isModifier ? 0 : 8
        width: prices.x - title.x - 12
        styleName: root.styleName
        text: root.record.title
    }

    Row {
        id: prices

        x: root.width - prices.width - 16
        y: title.y
        spacing: root.isInPoints ? 4 : 12

        StyledLabel {
            visible: root.record.discountText !== ""
            styleName: LabelStyles.check_product_old
            text: root.record.discountText
        }

        StyledLabel {
            styleName: root.styleName
            text: root.record.priceText
        }

        Icon {
            visible: root.isInPoints
            name: AppTheme.texture_loyaltyCurrency
            size: 16
            tint: AppTheme.getFontColor(root.styleName)
        }
    }
}
