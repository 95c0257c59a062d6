import QtQuick
import Zorvik.Choices
import Zorvik.Ui

// The price and the Add button, on the bar's own ground.
Item {
    id: root

    required property productAddRow record
    // Put before the price, which is then a number of points.
    property string currencyIcon
    readonly property bool isPoints: root.currencyIcon !== ""
    // The middle of the part of the bar above the bottom inset.
    readonly property real middle: 28

    signal added

    implicitHeight: 56 + Sizes.bottom

    Skin {
        anchors.fill: parent
        anchors.margins: -4
        anchors.bottomMargin: 0
        name: AppTheme.texture_product_add_bg
    }

    Icon {
        id: pointsSign

        x: 12
        y: root.middle - pointsSign.height / 2
        visible: root.isPoints
        name: root.currencyIcon
        size: 18
        tint: AppTheme.getFontColor(AppTheme.style_button_menu_add)
    }

    OldPrice {
        x: 12
        anchors.bottom: price.top
        visible: root.record.oldPriceText !== ""
        styleName: LabelStyles.product_price_old
        text: root.record.oldPriceText
    }

    StyledLabel {
        id: price

        x: root.isPoints ? 36 : 12
        y: root.middle - price.height / 2 + (root.record.oldPriceText !== "" ? 6 : 0) - (root.isPoints ? 3 : 0)
        width: button.x - 8 - price.x
        styleName: LabelStyles.product_price
        text: root.record.priceText
    }

    StyledButton {
        id: button

        x: root.width - 12 - button.width
        y: 8
        height: root.height - button.y - 6 - (root.isPoints ? Sizes.bottom / 2 : Sizes.bottom)
        horizontalPadding: 27
        textKey: "product_add"
        onClicked: root.added()
    }
}
