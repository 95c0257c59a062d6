import QtQuick
import Zorvik.Drawer
import Zorvik.Ui

Backdrop {
    id: root

    required property NavigationDrawer drawer

    implicitHeight: 148 + Sizes.statusbar
    name: "navigation-drawer-header-bg"

    Icon {
        x: 16
        y: 16 + Sizes.statusbar
        name: "drawer-logo"
    }

    Column {
        x: 16
        y: 78 + Sizes.statusbar
        width: root.width - 32

        Line { styleName: "drawer.NavigationDrawer.header.title"; text: root.drawer.name }
        Line { text: root.drawer.phone }
        Line { text: root.drawer.bonuses }
    }

    component Line: StyledLabel {
        width: parent.width
        height: 20
        maximumLineCount: 1
        styleName: "drawer.NavigationDrawer.header.text"
    }
}
