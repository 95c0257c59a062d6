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

        readonly property real shrink: Math.min(1, (root.width - 64) / implicitWidth, root.height * 0.25 / implicitHeight)

        anchors.horizontalCenter: parent.horizontalCenter
        y: 32
        width: implicitWidth * logo.shrink
        height: implicitHeight * logo.shrink
        name: AppTheme.texture_languageLogo
    }

    StyledLabel {
        id: title

        x: 16
        anchors.top: logo.bottom
        anchors.topMargin: 32
        width: root.width - 32
        styleName: LabelStyles.style_title_center
        text: root.presenter.text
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
            spacing: 24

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

    Quad {
        id: footer

        anchors.bottom: parent.bottom
        width: root.width
        height: button.height + 32
        styleName: QuadStyles.footer_bg

        StyledButton {
            id: button

            anchors.centerIn: parent
            height: 40
            styleName: AppTheme.style_button_primary
            text: root.presenter.buttonText
            onClicked: root.presenter.apply()
        }
    }
}
