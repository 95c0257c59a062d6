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
    // The ground behind it is as light as the card.
    border.width: 1
    border.color: AppTheme.getQuad(QuadStyles.card_outline).color
    onChosen: index => root.presenter.press(index)
}
