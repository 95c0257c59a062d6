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
    // Where the border would stand by the selection alone, in tabs.
    property real slidingIndex: root.currentIndex
    readonly property skinLook look: AppTheme.tabBarSelectionBorder

    objectName: "selectionBorder"
    x: root.position * root.tabWidth
    y: root.atTop ? root.barHeight - 2 : 0
    width: root.tabWidth
    height: 3
    visible: root.currentIndex >= 0
    name: root.look.texture
    scale9Grid: root.look.scale9Grid

    Behavior on slidingIndex {
        NumberAnimation {
            duration: AppTheme.ms(250)
            easing.type: Easing.OutCubic
        }
    }
}
