import Zorvik.Start
import Zorvik.Ui

DialogCard {
    id: root

    required property UpdateBlockerPopup presenter

    popup: root.presenter
    title: root.presenter.title
    text: Tr.texts.of("SCREEN_UPDATE_BLOCKER_TEXT_REQUIRED")
    labels: root.presenter.labels
    loneButtonStyleName: AppTheme.style_button_quiet_gray
    onChosen: index => root.presenter.press(index)
}
