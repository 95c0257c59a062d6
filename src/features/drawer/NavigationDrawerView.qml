import QtQuick
import Qt.labs.qmlmodels
import Zorvik.Drawer
import Zorvik.Ui

// The panel follows a finger to the left. Let go far enough from its place, it closes; else it slides back.
MouseArea {
    id: root

    required property NavigationDrawer presenter

    drag.target: panel
    drag.axis: Drag.XAxis
    drag.minimumX: -root.width
    drag.maximumX: 0
    drag.filterChildren: true
    drag.onActiveChanged: {
        if (root.drag.active)
            slideBack.stop();
        else if (panel.x < -root.width / 4)
            root.presenter.hide();
        else
            slideBack.start();
    }

    NumberAnimation {
        id: slideBack

        target: panel
        property: "x"
        to: 0
        duration: AppTheme.ms(200)
        easing.type: Easing.OutCubic
    }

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
