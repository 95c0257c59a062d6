pragma ComponentBehavior: Bound

import QtQuick
import Zorvik.Ui

// Tabs of equal width with a border that slides to the current one. It shows `currentIndex` and leaves changing it to
// its owner.
Item {
    id: root

    property string styleName: "style-tabbar-top"
    property var textKeys: []
    // With icons, the texts are only the tabs' accessible names.
    property var iconNames: []
    property int currentIndex
    // Where the border stands, in tabs. Bound to a pager's position, the border follows the finger.
    property real position: root.slidingIndex
    property real slidingIndex: Math.max(0, root.markedIndex)
    // The last tab that was selected: a bar without a selected tab leaves its border where it was.
    property int markedIndex: -1
    readonly property int count: Math.max(root.textKeys.length, root.iconNames.length)
    readonly property real tabWidth: root.width / Math.max(1, root.count)
    readonly property bool atTop: root.styleName === "style-tabbar-top"

    signal chosen(int index)

    function markSelection() {
        if (root.currentIndex >= 0)
            root.markedIndex = root.currentIndex;
    }

    onCurrentIndexChanged: root.markSelection()
    Component.onCompleted: root.markSelection()

    implicitHeight: Sizes.tabbar
    // The shadow falls on the neighbouring content.
    z: 1

    Accessible.role: Accessible.PageTabList

    Behavior on slidingIndex {
        NumberAnimation {
            duration: AppTheme.ms(250)
            easing.type: Easing.OutCubic
        }
    }

    BarShadow {
        upwards: !root.atTop
    }

    Repeater {
        model: root.count

        StyledButton {
            id: tab

            required property int index

            x: Math.round(tab.index * root.tabWidth)
            width: Math.round((tab.index + 1) * root.tabWidth) - tab.x
            height: root.height
            styleName: root.styleName
            textKey: root.textKeys[tab.index] ?? ""
            iconName: root.iconNames[tab.index] ?? ""
            iconSize: 24
            iconTint: AppTheme.getFontColor(tab.look.formatFor(tab.selected))
            showsLabel: !tab.iconName
            fadesInAtFirst: true
            selected: tab.index === root.currentIndex
            onClicked: root.chosen(tab.index)

            Accessible.role: Accessible.PageTab
        }
    }

    // Until a tab is first selected, the border stands at the left in its own width.
    Skin {
        id: border

        objectName: "selectionBorder"
        x: root.markedIndex < 0 ? 0 : root.position * root.tabWidth
        y: root.atTop ? root.height - 2 : 0
        width: root.markedIndex < 0 ? border.implicitWidth : root.tabWidth
        height: 3
        name: "tab-border"
    }
}
