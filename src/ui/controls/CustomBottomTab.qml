import QtQuick
import Zorvik.Ui

// A tab of a bar at the bottom, whose icons keep one colour whether selected or not.
CustomTab {
    selectedIconTint: AppColors.tabbar_bottom_font_selected
    restingIconTint: AppColors.tabbar_bottom_font
}
