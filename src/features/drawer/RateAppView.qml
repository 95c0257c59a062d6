import QtQuick
import Zorvik.Drawer
import Zorvik.Ui

DialogCard {
    id: root

    required property RateAppPopup presenter

    popup: root.presenter
    title: Tr.texts.of("POPUP_ORDER_RATE_APP_TITLE")

    RatingBar {
        id: bar

        x: (root.contentWidth - bar.width) / 2
        onRated: stars => root.presenter.rate(stars)
    }
}
