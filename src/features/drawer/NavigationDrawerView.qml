import QtQuick
import Qt.labs.qmlmodels
import Zorvik.Drawer
import Zorvik.Ui

Item {
    id: root

    required property NavigationDrawer presenter

    Quad {
        id: panel

        width: root.width
        height: root.height
        styleName: QuadStyles.drawer_bg

        Shadow {}

        NavigationDrawerHeaderFragment {
            id: header

            width: panel.width
            drawer: root.presenter
        }

        RowList {
            anchors.fill: parent
            anchors.topMargin: header.height
            rows: root.presenter.rows

            DelegateChoice { roleValue: "NavigationDrawerTitleRenderer"; NavigationDrawerTitleRenderer {} }
            DelegateChoice { roleValue: "NavigationDrawerRenderer"; NavigationDrawerRenderer {} }
        }
    }
}
