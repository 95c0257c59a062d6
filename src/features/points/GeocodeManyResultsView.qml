import QtQuick
import Qt.labs.qmlmodels
import Zorvik.Points
import Zorvik.Ui

DialogCard {
    id: root

    required property GeocodeManyResultsPopup presenter

    popup: root.presenter
    title: Tr.texts.of("popup_geocode_many_results_title")
    labels: [Tr.texts.of("popup_geocode_many_results_button_no"), Tr.texts.of("popup_geocode_many_results_button_apply")]
    maximumShare: 0.75
    onChosen: index => index === 0 ? root.presenter.keepTypedAddress() : root.presenter.apply()

    TileMap {
        width: root.contentWidth
        height: Math.round(0.25 * root.presenter.stageHeight)
        map: root.presenter.map
        hasAttribution: false
    }

    RowList {
        id: list

        width: root.contentWidth
        height: Math.max(1, Math.min(list.fullHeight, 0.4 * root.presenter.stageHeight))
        rows: root.presenter.rows

        DelegateChoice { roleValue: "GeocodeManyResultsPopupRenderer"; GeocodeManyResultsPopupRenderer {} }
    }
}
