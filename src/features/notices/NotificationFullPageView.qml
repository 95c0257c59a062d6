import QtQuick
import Zorvik.Notices
import Zorvik.Ui

Quad {
    id: root

    required property NotificationPopup presenter

    styleName: QuadStyles.popup_bg

    Column {
        id: header

        x: 20
        y: 20
        width: root.width - 40
        spacing: 20

        Picture {
            id: picture

            width: header.width
            height: picture.aspectRatio > 0 ? Math.min(header.width / picture.aspectRatio, root.height / 2) : 0
            fill: Picture.Fit
            fallback: ""
            source: root.presenter.picture
        }

        StyledLabel {
            width: header.width
            styleName: LabelStyles.dialog_title
            text: root.presenter.title
        }
    }

    ScrollColumn {
        anchors.top: header.bottom
        anchors.bottom: button.top
        anchors.margins: 20
        width: root.width
        sidePadding: 20

        StyledLabel {
            width: header.width
            styleName: LabelStyles.dialog_text
            text: root.presenter.text
        }
    }

    StyledButton {
        id: button

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        width: Math.round(root.width * 0.4)
        textKey: "dialog_button_close"
        onClicked: root.presenter.hide()
    }
}
