import QtQuick
import Zorvik.Home
import Zorvik.Ui

Item {
    id: root

    required property MainScreen presenter

    LateFill {
        anchors.fill: parent
        anchors.topMargin: bar.height
        screen: root.presenter
        fadeMs: 200

        TabPages {
            id: pages

            anchors.fill: parent
            tabs: root.presenter.tabs
        }
    }

    StyledTabBar {
        id: bar

        width: root.width
        textKeys: root.presenter.tabs.titleKeys
        currentIndex: root.presenter.tabs.selectedIndex
        onChosen: index => root.presenter.tabs.select(index)
    }
}
