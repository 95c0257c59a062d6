import QtQuick
import Zorvik.Ui

// The app bar's cart, with its total below and the number of items on it. It hops when the cart changes.
Item {
    id: root

    required property BaseScreen screen
    property int frame: 0

    implicitWidth: Math.max(button.width, total.implicitWidth)
    implicitHeight: Sizes.appbar

    StyledButton {
        id: button

        anchors.horizontalCenter: parent.horizontalCenter
        // As wide as the app bar's other buttons, though the cart's picture leaves less room around it.
        width: Sizes.appbar - 8
        styleName: AppTheme.style_button_appbar
        iconName: AppTheme.texture_cartAnimations[root.frame % AppTheme.texture_cartAnimations.length]
        iconRaise: total.text ? 5 : 0
        accessibleName: "Cart"
        onClicked: root.screen.openCart()
    }

    Connections {
        function onAnimateCart() {
            hop.restart();
        }

        target: root.screen
    }

    NumberAnimation {
        id: hop

        readonly property int framesPerSecond: 36

        target: root
        property: "frame"
        from: 0
        to: AppTheme.texture_cartAnimations.length
        duration: AppTheme.ms(1000 * hop.to / hop.framesPerSecond)
    }

    StyledLabel {
        id: total

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 1
        styleName: LabelStyles.appbar_price
        text: root.screen.price
    }

    Skin {
        x: root.width / 2 + 5
        y: 2
        width: 16
        height: 16
        name: AppTheme.texture_circle
        tint: root.screen.counterTint
        visible: root.screen.showsAmount

        StyledLabel {
            id: counter

            anchors.centerIn: parent
            styleName: LabelStyles.appbar_amount
            text: root.screen.amount
        }
    }
}
