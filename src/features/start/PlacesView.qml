import QtQuick
import Qt.labs.qmlmodels
import Zorvik.Start
import Zorvik.Ui

Quad {
    id: root

    required property PlacesScreen presenter

    styleName: QuadStyles.screen_bg

    RowList {
        id: list

        anchors.fill: parent
        rows: root.presenter.rows

        DelegateChoice { roleValue: "PlacesHeaderRenderer"; PlacesHeaderRenderer {} }
        DelegateChoice { roleValue: "PlacesRenderer"; PlacesRenderer {} }
    }
}
