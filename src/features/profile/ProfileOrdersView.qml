import QtQuick
import Qt.labs.qmlmodels
import Zorvik.Profile
import Zorvik.Ui

Item {
    id: root

    required property TabScreen presenter

    RowList {
        anchors.fill: parent
        rows: root.presenter.rows

        DelegateChoice { roleValue: "ProfileOrderRenderer"; ProfileOrderRenderer {} }
    }

    EmptyRenderer {
        anchors.fill: parent
        visible: root.presenter.rows.count === 0
        icon: AppTheme.texture_emptyOrders
        title: Tr.texts.of("SCREEN_PROFILE_ORDERS_MESSAGE_EMPTY")
    }
}
