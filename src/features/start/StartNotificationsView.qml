import QtQuick
import Zorvik.Start
import Zorvik.Ui

Quad {
    id: root

    required property StartNotifications presenter

    styleName: QuadStyles.popup_bg

    Picture {
        anchors.fill: parent
        source: root.presenter.picture
    }

    StyledButton {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 40
        textKey: root.presenter.isLastPage ? "POPUP_START_NOTIFICATIONS_BUTTON_CLOSE"
                                           : "POPUP_START_NOTIFICATIONS_BUTTON_NEXT"
        onClicked: root.presenter.next()
    }
}
