import QtQuick
import Zorvik.News
import Zorvik.Ui

// The picture of a news item with its countdown badge.
MainNewsRenderer {
    id: root

    Skin {
        id: badge

        readonly property real contentWidth: line.implicitWidth + 18
        // It only grows, so that it does not twitch as the digits change.
        property real widest

        anchors.bottom: parent.bottom
        anchors.bottomMargin: 12
        width: Math.min(root.width, Math.max(badge.widest, badge.contentWidth))
        height: 29
        visible: root.record.countdown !== ""
        name: AppTheme.texture_newsTimeBackground
        tint: root.record.countdownColor
        onContentWidthChanged: badge.widest = Math.max(badge.widest, badge.contentWidth)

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
                // A slide of the home banner that waits hidden does not lay its countdown out anew every second.
                text: root.visible ? root.record.countdown : ""
            }
        }
    }
}
