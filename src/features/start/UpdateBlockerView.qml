import Zorvik.Start
import Zorvik.Ui

DialogCard {
    id: root

    required property UpdateBlockerPopup presenter

    popup: root.presenter
    title: root.presenter.title
    text: root.presenter.text
    labels: root.presenter.labels
    loneButtonStyleName: AppTheme.style_button_quiet_gray
    // Its text takes the room it needs.
    maximumShare: Infinity
    onChosen: index => root.presenter.press(index)
}
