pragma ComponentBehavior: Bound

import QtQuick
import Zorvik.Ui

DialogCard {
    id: root

    required property InfoPopup presenter

    popup: root.presenter
    title: root.presenter.title
    labels: root.presenter.labels
    maximumShare: 0.75
    onChosen: index => root.presenter.press(index)

    Repeater {
        model: root.presenter.rows

        InfoPopupRenderer {
            width: root.contentWidth
        }
    }
}
