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
    // Where the border stands, in tabs. Bound to a pager's position, the border follows the finger.
    property real position: border.slidingIndex
    readonly property int count: Math.max(root.textKeys.length, root.iconNames.length)
    readonly property real tabWidth: root.width / Math.max(1, root.count)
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
        position: root.position
        tabWidth: root.tabWidth
    }
}
