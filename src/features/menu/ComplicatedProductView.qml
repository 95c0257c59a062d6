import QtQuick
import Zorvik.Menu
import Zorvik.Ui

DialogCard {
    id: root

    required property ComplicatedProductPopup presenter

    function submit() {
        root.presenter.submit(name.text, phone.text);
    }

    popup: root.presenter
    title: Tr.texts.of("popup_complicated_product_title")
    text: Tr.texts.of("popup_complicated_product_text")
    hasCloseButton: true
    titleInset: 48
    bottomSpace: 16

    Column {
        spacing: 8

        StyledInput {
            id: name

            width: root.contentWidth
            promptKey: "popup_complicated_product_prompt_name"
            maximumLength: 50
            onAccepted: phone.forceActiveFocus()
        }

        StyledInput {
            id: phone

            width: root.contentWidth
            phoneMask: root.presenter.phoneMask
            onAccepted: root.submit()
        }
    }

    StyledButton {
        x: Math.round((root.contentWidth - width) / 2)
        width: Math.min(implicitWidth, root.contentWidth)
        textKey: "popup_complicated_product_button"
        onClicked: root.submit()
    }
}
