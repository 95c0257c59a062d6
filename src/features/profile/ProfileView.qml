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
        highlightMoveDuration: AppTheme.ms(400)
        tabs: root.presenter.tabs
    }

    Quad {
        id: footer

        anchors.bottom: parent.bottom
        width: root.width
        height: bar.height + Sizes.bottom
        styleName: QuadStyles.footer_bg

        StyledTabBar {
            id: bar

            width: root.width
            styleName: AppTheme.style_tabbar_bottom
            textKeys: root.presenter.tabs.titleKeys
            iconNames: [AppTheme.texture_profilePerson, AppTheme.texture_profileOrders, AppTheme.texture_profileMark]
            currentIndex: root.presenter.tabs.selectedIndex
            onChosen: index => root.presenter.tabs.select(index)
        }
    }
}
