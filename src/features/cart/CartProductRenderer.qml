import QtQuick
import Zorvik.Cart
import Zorvik.Ui

// A line with its stepper, which gives way to an add button while the amount is 0.
CartItemRow {
    id: root

    required property cartLineRow record
    property alias currencyIcon: price.icon
    readonly property bool hasUnits: root.record.amount > 0
    property real stepperShare: root.hasUnits ? 1 : 0

    name: root.record.name
    details: root.record.modifiersText
    picture: root.record.picture
    // A row that comes back for another line shows that line's state at once.
    ListView.onPooled: fade.enabled = false
    ListView.onReused: fade.enabled = true

    Behavior on stepperShare {
        id: fade

        NumberAnimation {
            duration: AppTheme.ms(300)
        }
    }

    Item {
        width: root.hasUnits ? stepper.width : addButton.width
        height: addButton.height

        StyledButton {
            id: addButton

            horizontalPadding: 16
            textKey: "screen_CartScreen_button_add"
            opacity: 1 - root.stepperShare
            visible: !root.hasUnits
            onClicked: root.send(Operations.ADD, 1)
        }

        Stepper {
            id: stepper

            anchors.verticalCenter: parent.verticalCenter
            value: root.record.amount
            opacity: root.stepperShare
            visible: root.hasUnits
            onStepped: change => root.send(Operations.ADD, change)
        }
    }

    CartPrice {
        id: price

        text: root.record.priceText
        iconTint: AppTheme.getFontColor(AppTheme.style_button_menu_add)
    }
}
