import QtQuick
import Zorvik.Menu
import Zorvik.Ui

MouseArea {
    id: root

    required property CartAddPopup presenter

    implicitHeight: product.y + product.height + 15
    onClicked: root.presenter.hide()

    Accessible.role: Accessible.AlertMessage
    Accessible.name: title.text
    Accessible.description: product.text
    Accessible.onPressAction: root.presenter.hide()

    Skin {
        anchors.fill: parent
        name: AppTheme.texture_popup_cart_add
    }

    StyledLabel {
        id: title

        x: 15
        y: 12
        width: root.width - 30
        styleName: LabelStyles.popup_CartAddPopup_Title
        textKey: "popup_CartAddPopup_title"
    }

    StyledLabel {
        id: product

        x: title.x
        y: 36
        width: title.width
        styleName: LabelStyles.popup_CartAddPopup_Text
        text: root.presenter.text
    }
}
