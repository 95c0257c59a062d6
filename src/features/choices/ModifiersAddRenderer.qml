import QtQuick
import Zorvik.Choices
import Zorvik.Ui

// The price of the product with the chosen modifiers, and the Add button.
Quad {
    id: root

    required property productAddRow record

    signal added

    implicitHeight: 50 + Sizes.bottom
    styleName: QuadStyles.footer_bg

    BarShadow {
        upwards: true
    }

    StyledLabel {
        x: 12
        width: button.x - 8 - x
        anchors.verticalCenter: button.verticalCenter
        styleName: LabelStyles.product_price
        text: root.record.priceText
    }

    StyledButton {
        id: button

        x: root.width - 12 - button.width
        y: Math.round((50 - button.height) / 2)
        horizontalPadding: 27
        textKey: "product_add"
        onClicked: root.added()
    }
}
