pragma ComponentBehavior: Bound

import QtQuick
import Zorvik.Ui

// A wheel of values whose selected row rests under an overlay. It reports the row that the guest drags, taps or scrolls
// there, and then returns to `selectedIndex`: an owner that refuses the row just leaves that as it is.
Skin {
    id: root

    property string styleName: AppTheme.style_spinner
    property var titles: []
    property int selectedIndex
    // Whether a row may be chosen, asked with the number in its title and its place.
    property var enabledFunction
    readonly property bool horizontal: root.styleName === AppTheme.style_hspinner
    readonly property real rowLength: root.horizontal ? Sizes.button_df + 8 : Sizes.button_df

    signal chosen(int index)

    function choose(index: int) {
        const row = Math.max(0, Math.min(view.count - 1, index));
        if (row !== root.selectedIndex)
            root.chosen(row);
        view.currentIndex = root.selectedIndex;
    }

    // Stops a turning wheel at the row that is under the overlay.
    function settle() {
        view.cancelFlick();
        root.choose(view.currentIndex);
    }

    function showSelectionAtOnce() {
        view.currentIndex = root.selectedIndex;
        view.positionViewAtIndex(root.selectedIndex, ListView.SnapPosition);
    }

    width: root.horizontal ? 5 * root.rowLength + 2 : 2 * Sizes.button_df
    height: (root.horizontal ? 1 : 5) * Sizes.button_df + 2
    name: AppTheme.texture_dateTimeSpinnerBackground
    onSelectedIndexChanged: view.currentIndex = root.selectedIndex
    Component.onCompleted: root.showSelectionAtOnce()

    Accessible.role: Accessible.SpinBox
    Accessible.name: root.titles[root.selectedIndex] ?? ""
    Accessible.onIncreaseAction: root.choose(root.selectedIndex + 1)
    Accessible.onDecreaseAction: root.choose(root.selectedIndex - 1)

    ListView {
        id: view

        objectName: "rows"
        anchors.fill: parent
        anchors.margins: 1
        clip: true
        model: root.titles
        orientation: root.horizontal ? ListView.Horizontal : ListView.Vertical
        boundsBehavior: Flickable.StopAtBounds
        onFlickStarted: ThrowDeceleration.rethrow(view)
        snapMode: ListView.SnapToItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        highlightMoveDuration: AppTheme.ms(200)
        highlightMoveVelocity: -1
        preferredHighlightBegin: ((root.horizontal ? view.width : view.height) - root.rowLength) / 2
        preferredHighlightEnd: view.preferredHighlightBegin + root.rowLength
        onModelChanged: root.showSelectionAtOnce()
        onMovementEnded: root.choose(view.currentIndex)

        delegate: DateTimeRenderer {
            id: row

            required property int index
            required property string modelData

            width: root.horizontal ? root.rowLength : view.width
            height: root.horizontal ? view.height : root.rowLength
            title: row.modelData
            enabledFunction: root.enabledFunction ? value => root.enabledFunction(value, row.index) : null

            MouseArea {
                anchors.fill: parent
                onClicked: root.choose(row.index)
            }
        }
    }

    Skin {
        anchors.centerIn: parent
        width: root.horizontal ? root.rowLength : view.width
        height: root.horizontal ? view.height : root.rowLength
        name: AppTheme.texture_dateTimeSpinnerOverlay
    }

    WheelSteps {
        anchors.fill: parent
        takesVertical: true
        onStepped: steps => root.choose(root.selectedIndex + steps)
    }
}
