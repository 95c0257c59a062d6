pragma ComponentBehavior: Bound

import QtQuick
import Zorvik.Ui

// Tabs of equal width with a border that slides to the current one. It shows `currentIndex` and leaves changing it to
// its owner.
Item {
    id: root

    property string styleName: AppTheme.style_tabbar_top
    property var textKeys: []
    // With icons, the texts are only the tabs' accessible names.
    property var iconNames: []
    property int currentIndex
    readonly property int count: Math.max(root.textKeys.length, root.iconNames.length)
    // Neighbouring tabs overlap by half a point.
    readonly property real tabWidth: (root.width + root.overlap * (root.count - 1)) / Math.max(1, root.count)
    readonly property real tabStep: root.tabWidth - root.overlap
    readonly property real overlap: 0.5
    readonly property bool atTop: root.styleName === AppTheme.style_tabbar_top

    signal chosen(int index)

    implicitHeight: Sizes.tabbar
    // The shadow falls on the neighbouring content.
    z: 1

    Accessible.role: Accessible.PageTabList

    BarShadow {
        upwards: !root.atTop
    }

    Repeater {
        model: root.count
        delegate: root.atTop ? topTab : bottomTab
    }

    Component {
        id: topTab

        CustomTab {
            tabBar: root
        }
    }

    Component {
        id: bottomTab

        CustomBottomTab {
            tabBar: root
        }
    }

    TabBarSelectionAnimationManager {
        id: border

        barHeight: root.height
        atTop: root.atTop
        currentIndex: root.currentIndex
        tabWidth: root.tabWidth
        tabStep: root.tabStep
    }
}
