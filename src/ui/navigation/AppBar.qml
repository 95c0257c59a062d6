import QtQuick
import Zorvik.Ui

Item {
    id: root

    required property BaseScreen screen

    implicitHeight: Sizes.header

    Skin {
        anchors.fill: parent
        name: AppTheme.texture_appbarBackground
        scale9Grid: ScaleGrids.appbar
    }

    Item {
        anchors.fill: parent
        anchors.topMargin: Sizes.statusbar

        StyledButton {
            visible: root.screen.hasBack || root.screen.hasMenu
            styleName: AppTheme.style_button_appbar
            iconName: root.screen.hasBack ? AppTheme.texture_appbarBack : AppTheme.texture_appbarMenu
            accessibleName: root.screen.hasBack ? "Back" : "Side menu"
            onClicked: root.screen.hasBack ? root.screen.pressBackKey() : root.screen.pressMenuKey()
        }

        StyledLabel {
            anchors.centerIn: parent
            width: root.width - 80
            horizontalAlignment: Text.AlignHCenter
            maximumLineCount: 1
            styleName: ScreenStyles.navbar_pr_c
            text: root.screen.title
        }

        Picture {
            anchors.centerIn: parent
            width: root.width - 160
            height: Sizes.appbar - 8
            fill: Picture.Fit
            fallback: ""
            source: root.screen.logo
        }

        CartButton {
            anchors.right: parent.right
            visible: root.screen.hasCart
            screen: root.screen
        }
    }
}
