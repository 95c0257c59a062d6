import QtQuick
import Zorvik.Cart
import Zorvik.Ui

// A line with its stepper, which gives way to an add button while the amount is 0.
CartItemRow {
    id: root

    required property cartLineRow record
    property alias currencyIcon: price.icon
    readonly property bool hasUnits: root.record.amount > 0
    // The price stands after the stepper while it shows, else after the add button.
    property bool priceFollowsStepper: true
    // Both controls come in from nothing when the row is first shown.
    property bool isShown
    property real stepperShare: root.isShown && root.hasUnits ? 1 : 0
    property real addShare: root.isShown && !root.hasUnits ? 1 : 0

    name: root.record.name
    details: root.record.modifiersText
    picture: root.record.picture
    Component.onCompleted: root.isShown = true

    Behavior on stepperShare {
        NumberAnimation {
            duration: AppTheme.ms(300)
        }
    }

    Behavior on addShare {
        NumberAnimation {
            duration: AppTheme.ms(300)
        }
    }

    Item {
        width: root.hasUnits && root.priceFollowsStepper ? stepper.width : addButton.width
        height: addButton.height

        StyledButton {
            id: addButton

            horizontalPadding: 16
            textKey: "screen_CartScreen_button_add"
            opacity: root.addShare
            visible: root.addShare > 0
            enabled: !root.hasUnits
            onClicked: root.send(Operations.ADD, 1)
        }

        Stepper {
            id: stepper

            anchors.verticalCenter: parent.verticalCenter
            value: root.record.amount
            opacity: root.stepperShare
            visible: root.stepperShare > 0
            enabled: root.hasUnits
            onStepped: change => root.send(Operations.ADD, change)
        }
    }

    CartPrice {
        id: price

        text: root.record.priceText
        iconTint: AppTheme.getFontColor(AppTheme.style_button_menu_add)
    }
}
