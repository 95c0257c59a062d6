import QtQuick
import Zorvik.Ui

// The pages of a tab navigator, side by side.
Pager {
    id: root

    required property TabNavigator tabs

    model: root.tabs.pages
    page: root.tabs.selectedIndex
    onTurned: page => root.tabs.select(page)

    delegate: ViewHost {
        id: page

        required property Presenter record
        readonly property TabScreen tab: page.record as TabScreen

        width: ListView.view.width
        height: ListView.view.height
        opacity: page.tab?.isShown ?? false ? 1 : 0
        presenter: record

        Behavior on opacity {
            NumberAnimation {
                duration: AppTheme.ms(200)
            }
        }
    }
}
