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
        required property Presenter record

        width: ListView.view.width
        height: ListView.view.height
        presenter: record
    }
}
