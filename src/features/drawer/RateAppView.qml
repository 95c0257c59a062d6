import QtQuick
import Zorvik.Drawer
import Zorvik.Ui

DialogCard {
    id: root

    required property RateAppPopup presenter

    popup: root.presenter
    title: Tr.texts.of("POPUP_ORDER_RATE_APP_TITLE")

    // The card sets its content 16 below the title, and the bar stands 24 below it.
    Item {
        width: root.contentWidth
        height: bar.height + 8

        RatingBar {
            id: bar

            x: (root.contentWidth - bar.width) / 2
            y: 8
            onRated: stars => root.presenter.rate(stars)
        }
    }
}
