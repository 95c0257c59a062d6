pragma ComponentBehavior: Bound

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

        Row {
            Repeater {
                model: root.screen.leftButtons

                StyledButton {
                    id: button

                    required property int modelData
                    readonly property bool isBack: button.modelData === Operations.BACK

                    styleName: AppTheme.style_button_appbar
                    iconName: button.isBack ? AppTheme.texture_appbarBack : AppTheme.texture_appbarMenu
                    accessibleName: button.isBack ? "Back" : "Side menu"
                    onClicked: button.isBack ? root.screen.pressBackKey() : root.screen.pressMenuKey()
                }
            }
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
