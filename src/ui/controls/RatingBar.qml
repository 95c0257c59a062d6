import QtQuick
import Zorvik.Ui

// Five stars. They follow a pressed pointer; lifting it over them reports the rating. It shows `value` and leaves
// changing it to its owner.
Item {
    id: root

    property int value
    /// Whether a pointer that slides off the stars still rates, with the star nearest to where it is lifted.
    property bool ratesBeyondEdges: false
    /// Whether every move of a pointer over the stars, pressed or hovering, rates at once.
    property bool ratesWhileMoving: false
    /// How wide the fill is before the first rating.
    property real unratedFill: 0
    readonly property size pictureSize: Qt.size(stars.implicitWidth, stars.implicitHeight)
    readonly property int steps: 5
    readonly property bool isTracking: root.ratesBeyondEdges ? area.pressed : area.containsPress
    readonly property int shownValue: root.isTracking ? root.valueAt(area.mouseX) : root.value

    signal rated(int value)

    function valueAt(x: real): int {
        return Math.max(1, Math.min(root.steps, Math.ceil(root.steps * x / root.width)));
    }

    implicitWidth: stars.implicitWidth
    implicitHeight: Math.max(0, stars.implicitHeight * (root.width * 0.7 - 24) / stars.implicitWidth)

    Accessible.role: Accessible.Slider
    Accessible.name: root.value + "/" + root.steps
    Accessible.onIncreaseAction: root.rated(Math.min(root.steps, root.value + 1))
    Accessible.onDecreaseAction: root.rated(Math.max(1, root.value - 1))

    Quad {
        anchors.fill: parent
        anchors.margins: 2
        styleName: QuadStyles.RatingBar_gray

        Quad {
            width: root.shownValue > 0 ? Math.max(0, root.width * root.shownValue / root.steps - 4) : root.unratedFill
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
        preventStealing: true
        hoverEnabled: root.ratesWhileMoving
        onPressed: mouse => {
            if (root.ratesWhileMoving)
                root.rated(root.valueAt(mouse.x));
        }
        onPositionChanged: mouse => {
            if (root.ratesWhileMoving)
                root.rated(root.valueAt(mouse.x));
        }
        onReleased: mouse => {
            const isOver = mouse.x >= 0 && mouse.x <= area.width && mouse.y >= 0 && mouse.y <= area.height;
            if (isOver || root.ratesBeyondEdges)
                root.rated(root.valueAt(mouse.x));
        }
    }
}
