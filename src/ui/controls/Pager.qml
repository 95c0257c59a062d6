import QtQuick
import Zorvik.Ui

// Pages side by side, turned by a swipe or the wheel. Only the shown page and its neighbours exist. It opens on
// `page`, slides when `page` changes, and reports the page on which the guest's own turn comes to rest.
ListView {
    id: root

    property int page
    // The vertical wheel normally belongs to the list inside or around the pager.
    property bool anyWheel
    readonly property real position: root.width > 0 ? (root.contentX - root.originX) / root.width : root.page

    signal turned(int page)

    function showPageAtOnce() {
        if (root.moving || root.page < 0 || root.page >= root.count)
            return;
        root.currentIndex = root.page;
        root.positionViewAtIndex(root.page, ListView.Beginning);
    }

    function turnBy(pages: int) {
        root.currentIndex = Math.max(0, Math.min(root.count - 1, root.currentIndex + pages));
        root.reportTurn();
    }

    function reportTurn() {
        if (root.currentIndex !== root.page)
            root.turned(root.currentIndex);
    }

    orientation: ListView.Horizontal
    snapMode: ListView.SnapOneItem
    boundsBehavior: Flickable.StopAtBounds
    highlightRangeMode: ListView.StrictlyEnforceRange
    highlightMoveDuration: AppTheme.ms(300)
    highlightMoveVelocity: -1
    highlightResizeDuration: 0
    maximumFlickVelocity: 4 * root.width
    cacheBuffer: 0
    keyNavigationEnabled: false
    currentIndex: root.page
    onPageChanged: root.currentIndex = root.page
    onCountChanged: settled.restart()
    onWidthChanged: settled.restart()
    onMovementEnded: root.reportTurn()
    Component.onCompleted: root.showPageAtOnce()

    // The view can be positioned only after it has laid out its new pages.
    Timer {
        id: settled

        interval: 0
        onTriggered: root.showPageAtOnce()
    }

    WheelSteps {
        // Under the pages, so that it gets what they leave, and over the view, which would scroll by pixels.
        parent: root.contentItem
        x: root.contentX
        z: -1
        width: root.width
        height: root.height
        enabled: root.interactive
        takesVertical: root.anyWheel
        oncePerGesture: true
        onStepped: steps => root.turnBy(steps)
    }
}
