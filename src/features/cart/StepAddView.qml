import QtQuick
import Qt.labs.qmlmodels
import Zorvik.Cart
import Zorvik.Ui

LateFill {
    id: root

    required property ListScreen presenter

    screen: root.presenter

    RowList {
        anchors.fill: parent
        rows: root.presenter.rows

        DelegateChoice { roleValue: "StepAddRenderer"; StepAddRenderer {} }
    }
}
