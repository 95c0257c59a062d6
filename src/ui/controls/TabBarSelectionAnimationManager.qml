import QtQuick
import Zorvik.Ui

// The selection border of a tab bar, which slides to the selected tab. A bar at the top has it along its bottom edge,
// a bar at the bottom along its top edge. It is placed 0.05 s after the bar is made or resized, and slides only when
// the selection changes.
Skin {
    id: root

    required property real barHeight
    required property bool atTop
    required property int currentIndex
    required property real tabWidth
    // How far each tab stands from the one before it.
    required property real tabStep
    // The last tab that was selected: a bar without a selected tab leaves its border where it was.
    property int markedIndex: -1
    // Where the border stands, in tabs.
    property real slidingIndex: 0
    property bool isPlaced
    property real placedWidth
    property real placedStep
    readonly property skinLook look: AppTheme.tabBarSelectionBorder

    function slide() {
        if (root.currentIndex < 0)
            return;
        root.markedIndex = root.currentIndex;
        if (!root.isPlaced)
            return;
        slider.to = root.markedIndex;
        slider.restart();
    }

    onCurrentIndexChanged: root.slide()
    onTabWidthChanged: placer.restart()
    Component.onCompleted: {
        if (root.currentIndex >= 0)
            root.markedIndex = root.currentIndex;
        placer.restart();
    }

    // Until a tab is first selected, the border stands at the left in its own width.
    objectName: "selectionBorder"
    visible: root.isPlaced
    x: root.markedIndex < 0 ? 0 : root.slidingIndex * root.placedStep
    y: root.atTop ? root.barHeight - 2 : 0
    width: root.markedIndex < 0 ? root.implicitWidth : root.placedWidth
    height: 3
    name: root.look.texture
    scale9Grid: root.look.scale9Grid

    Timer {
        id: placer

        interval: AppTheme.ms(50)
        onTriggered: {
            if (slider.running)
                slider.stop();
            root.placedWidth = root.tabWidth;
            root.placedStep = root.tabStep;
            root.slidingIndex = Math.max(0, root.markedIndex);
            root.isPlaced = true;
        }
    }

    NumberAnimation {
        id: slider

        target: root
        property: "slidingIndex"
        duration: AppTheme.ms(250)
        easing.type: Easing.OutCubic
    }
}
