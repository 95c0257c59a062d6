import QtQuick
import Zorvik.Ui

// The total and the order button. It slides under the screen's edge while there is nothing to show.
BottomBar {
    id: root

    required property bool isShown
    required property string total
    required property bool canOrder
    property real hiddenShare: root.isShown ? 0 : 1

    signal ordered

    anchors.bottomMargin: -root.hiddenShare * root.height
    contentHeight: Sizes.button_df + 32
    visible: root.hiddenShare < 1

    Behavior on hiddenShare {
        NumberAnimation {
            duration: AppTheme.ms(200)
        }
    }

    StyledLabel {
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        width: button.x - 24
        styleName: LabelStyles.product_price
        text: root.total
    }

    StyledButton {
        id: button

        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        horizontalPadding: 32
        textKey: "screen_CartScreen_button"
        enabled: root.canOrder
        onClicked: root.ordered()
    }
}
