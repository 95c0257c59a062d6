import QtQuick
import Zorvik.Ui

DialogCard {
    id: root

    required property AlertPopup presenter

    popup: root.presenter
    title: root.presenter.title
    icon: root.presenter.icon
    text: root.presenter.text
    keepsEmptyText: true
    labels: root.presenter.labels
    loneButtonStyleName: AppTheme.style_button_quiet_gray
    onChosen: index => root.presenter.press(index)
}
