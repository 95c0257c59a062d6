import QtQuick
import Qt.labs.qmlmodels
import Zorvik.Ui

// The one list view. Its children are `DelegateChoice`s, one per row type:
//     RowList { rows: root.presenter.rows; DelegateChoice { roleValue: "CartRenderer"; CartRenderer {} } }
ListView {
    id: root

    required property RowModel rows
    default property alias choices: chooser.choices
    readonly property listLayout layout: root.rows.layout
    readonly property bool isVertical: root.layout.isVertical
    readonly property real rowX: root.isVertical ? root.layout.paddingLeft : 0
    readonly property real rowWidth: root.width - root.layout.paddingLeft - root.layout.paddingRight
    // With the paddings. Exact only while every row exists.
    readonly property real fullHeight: root.contentHeight + root.topMargin + root.bottomMargin
    readonly property bool hasRoom: root.width > 0 && root.height > 0
    property bool isResuming

    function offset(): real {
        return root.isVertical ? root.contentY : root.contentX;
    }

    function scrollBy(distance: real) {
        const start = root.isVertical ? root.originY - root.topMargin : root.originX - root.leftMargin;
        const end = root.isVertical ? root.originY + root.contentHeight + root.bottomMargin - root.height
                                    : root.originX + root.contentWidth + root.rightMargin - root.width;
        const target = Math.max(start, Math.min(end, root.offset() + distance));
        if (root.isVertical)
            root.contentY = target;
        else
            root.contentX = target;
    }

    function rowAt(place: real): int {
        return root.isVertical ? root.indexAt(root.width / 2, place) : root.indexAt(place, root.height / 2);
    }

    function savePosition() {
        const first = Math.max(root.rowAt(root.offset()), root.rowAt(root.offset() + root.spacing));
        const row = root.itemAtIndex(first);
        root.rows.position = row ? Qt.point(first, root.offset() - (root.isVertical ? row.y : row.x)) : Qt.point(0, 0);
    }

    function restorePosition() {
        const position = root.rows.position;
        root.forceLayout();
        if (root.count === 0)
            return;
        const first = Math.min(position.x, root.count - 1);
        root.positionViewAtIndex(first, ListView.Beginning);
        const row = root.itemAtIndex(first);
        if (position.x === 0 && position.y === 0)
            root.scrollBy(-Infinity);
        else if (row)
            root.scrollBy((root.isVertical ? row.y : row.x) + position.y - root.offset());
    }

    // A saved position can be found again only once the list has its size.
    function resume() {
        if (!root.isResuming || !root.hasRoom)
            return;
        root.isResuming = false;
        root.restorePosition();
    }

    model: root.rows
    orientation: root.isVertical ? ListView.Vertical : ListView.Horizontal
    spacing: root.layout.gap
    topMargin: root.isVertical ? root.layout.paddingTop : 0
    bottomMargin: root.isVertical ? root.layout.paddingBottom : 0
    leftMargin: root.isVertical ? 0 : root.layout.paddingLeft
    rightMargin: root.isVertical ? 0 : root.layout.paddingRight
    cacheBuffer: root.layout.useVirtualLayout ? 320 : 0
    displayMarginBeginning: root.layout.useVirtualLayout ? 0 : 100000
    displayMarginEnd: root.displayMarginBeginning
    reuseItems: true
    currentIndex: -1
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    onFlickStarted: ThrowDeceleration.rethrow(root)
    maximumFlickVelocity: 5000

    delegate: DelegateChooser {
        id: chooser

        role: "type"
    }

    data: [
        Connections {
            function onPositionWanted() {
                root.savePosition();
            }

            function onScrollWanted() {
                root.restorePosition();
            }

            function onShownRowsWanted() {
                const shown = [];
                for (let at = 0; at < root.count; ++at) {
                    if (root.itemAtIndex(at))
                        shown.push(at);
                }
                root.rows.shownRows = shown;
            }

            target: root.rows
        },
        ScrollWheel {
            enabled: root.interactive && root.isVertical
            onTurned: distance => root.scrollBy(distance)
        }
    ]

    onHasRoomChanged: root.resume()
    Component.onCompleted: {
        root.isResuming = root.rows.position.x !== 0 || root.rows.position.y !== 0;
        root.resume();
    }
}
