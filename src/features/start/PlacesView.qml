import QtQuick
import Qt.labs.qmlmodels
import Zorvik.Start
import Zorvik.Ui

Quad {
    id: root

    required property PlacesScreen presenter

    styleName: QuadStyles.screen_bg

    Icon {
        id: logo

        readonly property real room: root.height - Sizes.bottom - list.fullHeight

        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.round(list.fullHeight + (logo.room - logo.height) / 2)
        visible: list.count > 0 && logo.room >= logo.height + 32
        name: AppTheme.texture_placesLogo
    }

    RowList {
        id: list

        anchors.fill: parent
        rows: root.presenter.rows

        DelegateChoice { roleValue: "PlacesHeaderRenderer"; PlacesHeaderRenderer {} }
        DelegateChoice { roleValue: "PlacesRenderer"; PlacesRenderer {} }
    }
}
