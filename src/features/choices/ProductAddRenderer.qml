import QtQuick
import Zorvik.Choices
import Zorvik.Ui

// The price and the Add button. Its host gives it a ground.
Item {
    id: root

    required property productAddRow record
    // Put before the price, which is then not money.
    property string currencyIcon

    signal added

    implicitHeight: 56

    Icon {
        id: pointsSign

        x: 12
        anchors.verticalCenter: parent.verticalCenter
        name: root.currencyIcon
        size: 18
        tint: AppTheme.getFontColor(AppTheme.style_button_menu_add)
    }

    Column {
        id: prices

        x: root.currencyIcon !== "" ? pointsSign.x + pointsSign.width + 6 : 12
        width: button.x - 8 - prices.x
        anchors.verticalCenter: parent.verticalCenter

        OldPrice {
            visible: root.record.oldPriceText !== ""
            styleName: LabelStyles.product_price_old
            text: root.record.oldPriceText
        }

        StyledLabel {
            width: prices.width
            styleName: LabelStyles.product_price
            text: root.record.priceText
            maximumLineCount: 2
        }
    }

    StyledButton {
        id: button

        x: root.width - 12 - button.width
        height: 42
        anchors.verticalCenter: parent.verticalCenter
        horizontalPadding: 27
        textKey: "product_add"
        onClicked: root.added()
    }
}
