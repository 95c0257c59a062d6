import QtQuick
import Zorvik.Profile
import Zorvik.Ui

Item {
    id: root

    required property ProfileScreen presenter

    TabPages {
        id: pages

        anchors.top: parent.top
        anchors.bottom: footer.top
        width: root.width
        tabs: root.presenter.tabs
    }

    Quad {
        id: footer

        anchors.bottom: parent.bottom
        width: root.width
        height: bar.height + Sizes.bottom
        styleName: "footer.bg"

        StyledTabBar {
            id: bar

            width: root.width
            styleName: "style-tabbar-bottom"
            textKeys: root.presenter.tabs.titleKeys
            iconNames: ["profile-person", "profile-orders", "profile-mark"]
            currentIndex: root.presenter.tabs.selectedIndex
            position: pages.position
            onChosen: index => root.presenter.tabs.select(index)
        }
    }
}
