import QtQuick
import Zorvik.Ui

// One line of a review: what is rated, and its stars.
Item {
    id: root

    property alias titleKey: title.textKey

    signal rated(int value)

    implicitHeight: Math.max(title.height, stars.height)

    StyledLabel {
        id: title

        anchors.verticalCenter: parent.verticalCenter
        width: stars.x - 8
        styleName: LabelStyles.fragment_OrderReviewFragment_title
    }

    RatingBar {
        id: stars

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(200, root.width * 0.6)
        onValueChanged: root.rated(stars.value)
    }
}
