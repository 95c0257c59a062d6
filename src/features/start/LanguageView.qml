pragma ComponentBehavior: Bound

import QtQuick
import Zorvik.Start
import Zorvik.Ui

Quad {
    id: root

    required property LanguageScreen presenter

    styleName: QuadStyles.screen_bg

    Icon {
        id: logo

        anchors.horizontalCenter: parent.horizontalCenter
        y: Sizes.statusbar + Math.max(32, root.height * 0.12)
        name: AppTheme.texture_languageLogo
    }

    StyledLabel {
        id: title

        x: 16
        anchors.top: logo.bottom
        anchors.topMargin: 32
        width: root.width - 32
        styleName: LabelStyles.style_title_center
        textKey: "SCREEN_LANGUAGE_TEXT"
    }

    Flickable {
        id: choiceList

        anchors.top: title.bottom
        anchors.topMargin: 16
        anchors.bottom: footer.top
        width: root.width
        contentHeight: choices.height
        boundsBehavior: Flickable.StopAtBounds
        onFlickStarted: ThrowDeceleration.rethrow(choiceList)
        clip: true

        Column {
            id: choices

            anchors.horizontalCenter: parent.horizontalCenter
            padding: 16
            spacing: 12

            Repeater {
                model: root.presenter.names

                StyledCheck {
                    id: choice

                    required property int index
                    required property string modelData

                    styleName: AppTheme.style_check_as_radio
                    text: choice.modelData
                    selected: choice.index === root.presenter.selectedIndex
                    onClicked: root.presenter.selectedIndex = choice.index
                }
            }
        }
    }

    BottomBar {
        id: footer

        contentHeight: 72

        StyledButton {
            x: 16
            y: 16
            width: root.width - 32
            textKey: "POPUP_PLACES_BUTTON"
            onClicked: root.presenter.apply()
        }
    }
}
