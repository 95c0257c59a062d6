import QtQuick
import Zorvik.Ui

BottomSheet {
    id: root

    required property SharePopup presenter

    popup: root.presenter
    title: Tr.texts.of("SCREEN_BROWSER_TITLE_SHARE_MESSAGE")
    sidePadding: 24

    footer: StyledButtonGroup {
        width: root.width
        labels: [Tr.texts.of("dialog_button_close"), root.presenter.copyLabel]
        onChosen: index => index === 0 ? root.presenter.hide() : root.presenter.copy()
    }

    StyledLabel {
        width: root.contentWidth
        bottomPadding: 8
        styleName: LabelStyles.dialog_text
        text: root.presenter.text
    }
}
