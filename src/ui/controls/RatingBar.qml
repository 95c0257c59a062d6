import QtQuick
import Zorvik.Ui

// Five stars. Every touch on them, a hovering pointer included, sets the rating that they show; a tap reports it.
Item {
    id: root

    // The chosen part of the width, in fifths: 0 until the first touch.
    property real share: 0
    readonly property int steps: 5
    readonly property int value: Math.round(root.share * root.steps)
    readonly property size pictureSize: Qt.size(stars.implicitWidth, stars.implicitHeight)

    // A touch that began on the stars has ended over them. It reports the rating set while the finger was down.
    signal rated(int value)

    function shareAt(x: real): real {
        return Math.max(1, Math.min(root.steps, Math.ceil(root.steps * x / root.width))) / root.steps;
    }

    implicitWidth: stars.implicitWidth
    implicitHeight: Math.max(0, stars.implicitHeight * (root.width * 0.7 - 24) / stars.implicitWidth)

    Accessible.role: Accessible.Slider
    Accessible.name: root.value + "/" + root.steps
    Accessible.onIncreaseAction: {
        root.share = Math.min(root.steps, root.value + 1) / root.steps;
        root.rated(root.value);
    }
    Accessible.onDecreaseAction: {
        root.share = Math.max(1, root.value - 1) / root.steps;
        root.rated(root.value);
    }

    Quad {
        anchors.fill: parent
        anchors.margins: 2
        styleName: QuadStyles.RatingBar_gray

        Quad {
            width: root.share > 0 ? Math.max(0, root.width * root.share - 4) : 2
            height: parent.height
            styleName: QuadStyles.RatingBar_primary
        }
    }

    // The stars are holes in this picture, through which the two bars show.
    Skin {
        id: stars

        anchors.fill: parent
        name: AppTheme.texture_orderReviewStars
    }

    MouseArea {
        id: area

        anchors.fill: parent
        hoverEnabled: true
        preventStealing: true
        onPressed: mouse => root.share = root.shareAt(mouse.x)
        onPositionChanged: mouse => root.share = root.shareAt(mouse.x)
        onReleased: mouse => {
            if (mouse.x >= 0 && mouse.x <= area.width && mouse.y >= 0 && mouse.y <= area.height)
                root.rated(root.value);
            root.share = root.shareAt(mouse.x);
        }
    }
}
