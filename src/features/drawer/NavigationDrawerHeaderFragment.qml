import QtQuick
import Zorvik.Drawer
import Zorvik.Ui

Backdrop {
    id: root

    required property NavigationDrawer drawer

    implicitHeight: 148 + Sizes.statusbar
    name: AppTheme.texture_navigationDrawerHeader

    Icon {
        id: logo

        readonly property real zoom: Math.min(1, 64 / Math.max(1, logo.implicitHeight),
                                              root.width / 2 / Math.max(1, logo.implicitWidth))

        x: 16
        y: 16 + Sizes.statusbar
        width: logo.implicitWidth * logo.zoom
        height: logo.implicitHeight * logo.zoom
        name: AppTheme.texture_drawerLogo
    }

    Column {
        x: 16
        y: 78 + Sizes.statusbar
        width: root.width - 32
        spacing: -6

        Line { styleName: LabelStyles.drawer_NavigationDrawer_header_title; text: root.drawer.name }
        Line { text: root.drawer.phone }
        Line { text: root.drawer.bonuses }
    }

    component Line: StyledLabel {
        width: parent.width
        maximumLineCount: 1
        styleName: LabelStyles.drawer_NavigationDrawer_header_text
    }
}
