import QtQuick
import Zorvik.Ui

// A tab of a bar at the top. Its icon takes the palette's colour of a selected tab or of one at rest.
StyledButton {
    id: root

    required property int index
    // The StyledTabBar that made the tab. It cannot be typed, since the bar's file names this one, and it is null while
    // the bar's tabs outlive it at its end.
    required property var tabBar
    property color selectedIconTint: AppColors.tabbar_font_selected
    property color restingIconTint: AppColors.tabbar_font

    x: Math.round(root.index * (root.tabBar?.tabWidth ?? 0))
    width: Math.round((root.index + 1) * (root.tabBar?.tabWidth ?? 0)) - root.x
    height: root.tabBar?.height ?? 0
    styleName: root.tabBar?.styleName ?? ""
    textKey: root.tabBar?.textKeys[root.index] ?? ""
    iconName: root.tabBar?.iconNames[root.index] ?? ""
    iconScale: 0.75
    iconTint: root.selected ? root.selectedIconTint : root.restingIconTint
    showsLabel: !root.iconName
    fadesInAtFirst: true
    selected: root.index === root.tabBar?.currentIndex
    onClicked: root.tabBar.chosen(root.index)

    Accessible.role: Accessible.PageTab
}
