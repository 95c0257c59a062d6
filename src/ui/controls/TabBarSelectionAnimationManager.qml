import QtQuick
import Zorvik.Ui

// The selection border of a tab bar, which slides to the selected tab. A bar at the top has it along its bottom edge,
// a bar at the bottom along its top edge.
Skin {
    id: root

    required property real barHeight
    required property bool atTop
    required property int currentIndex
    // Where the border stands, in tabs.
    required property real position
    required property real tabWidth
    // The last tab that was selected: a bar without a selected tab leaves its border where it was.
    property int markedIndex: -1
    // Where the border would stand by the selection alone, in tabs.
    property real slidingIndex: Math.max(0, root.markedIndex)
    readonly property skinLook look: AppTheme.tabBarSelectionBorder

    function markSelection() {
        if (root.currentIndex >= 0)
            root.markedIndex = root.currentIndex;
    }

    onCurrentIndexChanged: root.markSelection()
    Component.onCompleted: root.markSelection()

    // Until a tab is first selected, the border stands at the left in its own width.
    objectName: "selectionBorder"
    x: root.markedIndex < 0 ? 0 : root.position * root.tabWidth
    y: root.atTop ? root.barHeight - 2 : 0
    width: root.markedIndex < 0 ? root.implicitWidth : root.tabWidth
    height: 3
    name: root.look.texture
    scale9Grid: root.look.scale9Grid

    Behavior on slidingIndex {
        NumberAnimation {
            duration: AppTheme.ms(250)
            easing.type: Easing.OutCubic
        }
    }
}
