import QtQuick
import Qt.labs.qmlmodels
import Zorvik.Delivery
import Zorvik.Ui

Item {
    id: root

    required property DeliveryScreen presenter

    Quad {
        anchors.fill: parent
        visible: root.presenter.isAtStart
        styleName: QuadStyles.screen_bg
    }

    RowList {
        anchors.fill: parent
        rows: root.presenter.rows

        DelegateChoice { roleValue: "DeliveryRenderer"; DeliveryRenderer {} }
    }
}
