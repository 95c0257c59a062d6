import QtQuick
import Zorvik.Ui

// Minus, an amount and plus. It shows `value` and leaves changing it to its owner.
Item {
    id: root

    property int value
    property string styleName: LabelStyles.cart_amount
    // Slides the minus button and the amount under the plus button.
    property bool collapsed
    property real spread: root.collapsed ? 0 : 1

    signal stepped(int change)

    implicitWidth: plus.width + root.spread * (minus.width + amount.width)
    implicitHeight: plus.height

    Behavior on spread {
        NumberAnimation {
            duration: AppTheme.ms(200)
        }
    }

    StyledButton {
        id: minus

        objectName: "minus"
        styleName: AppTheme.style_stepper_product_remove
        text: "−"
        opacity: root.spread
        visible: root.spread > 0
        enabled: !root.collapsed && root.value > 0
        onClicked: root.stepped(-1)
    }

    StyledLabel {
        id: amount

        x: root.spread * minus.width
        width: Math.max(32, amount.implicitWidth + 8)
        anchors.verticalCenter: parent.verticalCenter
        styleName: root.styleName
        text: root.value
        wrapMode: Text.NoWrap
        opacity: root.spread
        visible: root.spread > 0
    }

    StyledButton {
        id: plus

        objectName: "plus"
        anchors.right: parent.right
        styleName: AppTheme.style_stepper_product_add
        text: "+"
        onClicked: root.stepped(1)
    }
}
