import QtQuick
import Zorvik.Ui

// One line of a review: what is rated, and its stars.
Item {
    id: root

    property alias titleKey: title.textKey
    // The rating that the line shows until it is touched.
    property int value

    signal rated(int value)

    implicitHeight: Math.max(title.height, stars.height)

    StyledLabel {
        id: title

        x: 8
        anchors.verticalCenter: parent.verticalCenter
        width: root.width * 0.3
        styleName: LabelStyles.fragment_OrderReviewFragment_title
    }

    RatingBar {
        id: stars

        x: title.x + title.width + 16
        anchors.verticalCenter: parent.verticalCenter
        width: root.width - 8 - stars.x
        height: stars.pictureSize.width > 0
                ? stars.pictureSize.height * (0.7 * root.width - 24) / stars.pictureSize.width : 0
        share: root.value / stars.steps
        onValueChanged: root.rated(stars.value)
    }
}
