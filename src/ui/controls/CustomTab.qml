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

    x: root.index * (root.tabBar?.tabStep ?? 0)
    width: root.tabBar?.tabWidth ?? 0
    height: root.tabBar?.height ?? 0
    styleName: root.tabBar?.styleName ?? ""
    textKey: root.tabBar?.textKeys[root.index] ?? ""
    iconName: root.tabBar?.iconNames[root.index] ?? ""
    iconScale: 0.75
    showsLabel: !root.iconName
    fadesInAtFirst: true
    selected: root.index === root.tabBar?.currentIndex
    onClicked: root.tabBar.chosen(root.index)
    // The icon that the tab holds when its selection changes takes the tint; one given later keeps its own colour.
    onSelectedChanged: root.tintIcon()
    Component.onCompleted: root.tintIcon()

    function tintIcon() {
        if (root.iconName)
            root.iconTint = root.selected ? root.selectedIconTint : root.restingIconTint;
    }

    Accessible.role: Accessible.PageTab
}
