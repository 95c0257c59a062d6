import QtQuick
import Zorvik.Ui

DialogCard {
    id: root

    required property AlertPopup presenter

    popup: root.presenter
    title: root.presenter.title
    icon: root.presenter.icon
    text: root.presenter.text
    labels: root.presenter.labels
    loneButtonStyleName: "style-button-quiet-gray"
    onChosen: index => root.presenter.press(index)
}
