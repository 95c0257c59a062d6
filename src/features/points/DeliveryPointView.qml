import QtQuick
import Qt.labs.qmlmodels
import Zorvik.Points
import Zorvik.Ui

Item {
    id: root

    required property DeliveryPointScreen presenter
    readonly property bool showsMap: root.presenter.tab === DeliveryPointScreen.MapTab

    StyledTabBar {
        id: tabs

        width: root.width
        textKeys: ["screen_delivery_point_tab_map", "screen_delivery_point_tab_list"]
        currentIndex: root.presenter.tab
        onChosen: index => root.presenter.showTab(index)
    }

    TileMap {
        id: map

        anchors.top: tabs.bottom
        width: root.width
        height: root.height - Sizes.tabbar - 52 - 112
        controlsBottom: panel.y - map.y
        visible: root.showsMap
        map: root.presenter.map
        rotates: true
        hasZoomButtons: true
    }

    DeliveryPointFragment {
        id: panel

        anchors.bottom: bar.top
        width: root.width
        visible: root.showsMap
        point: root.presenter.selection
    }

    RowList {
        anchors.top: tabs.bottom
        anchors.bottom: bar.top
        width: root.width
        visible: !root.showsMap
        rows: root.presenter.rows

        DelegateChoice { roleValue: "DeliveryPointRenderer"; DeliveryPointRenderer {} }
    }

    BottomBar {
        id: bar

        contentHeight: 52

        StyledButton {
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            horizontalPadding: 32
            textKey: "screen_delivery_point_button_apply"
            onClicked: root.presenter.apply()
        }
    }
}
