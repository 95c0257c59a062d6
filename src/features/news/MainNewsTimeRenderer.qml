import QtQuick
import Zorvik.News
import Zorvik.Tiles
import Zorvik.Ui

// The picture of a news item with its countdown badge.
TappablePicture {
    id: root

    required property newsRow news

    name: root.news.name
    source: root.news.picture
    heightRatio: root.news.heightRatio

    Skin {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 12
        // In steps, so that the badge does not twitch as the digits change.
        width: Math.min(root.width, Math.ceil((line.implicitWidth + 18) / 8) * 8)
        height: 29
        visible: root.news.countdown !== ""
        name: AppTheme.texture_newsTimeBackground
        tint: root.news.countdownColor

        Row {
            id: line

            x: 8
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: AppTheme.texture_newsTimeClock
            }

            StyledLabel {
                anchors.verticalCenter: parent.verticalCenter
                styleName: LabelStyles.style_regular_white
                text: root.news.countdown
            }
        }
    }
}
