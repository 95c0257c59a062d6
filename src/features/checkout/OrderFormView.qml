import QtQuick
import Qt.labs.qmlmodels
import Zorvik.Checkout
import Zorvik.Ui

Item {
    id: root

    required property OrderFormScreen presenter

    // Empty until the first fill.
    Item {
        anchors.fill: parent
        anchors.bottomMargin: bar.height
        visible: root.presenter.isBuilt

        RowList {
            anchors.fill: parent
            rows: root.presenter.rows

            DelegateChoice { roleValue: "OrderCourierTitleRenderer"; OrderCourierTitleRenderer {} }
            DelegateChoice { roleValue: "OrderCourierPersonalRenderer"; OrderCourierPersonalRenderer {} }
            DelegateChoice { roleValue: "OrderCourierAddressRenderer"; OrderCourierAddressRenderer {} }
            DelegateChoice { roleValue: "OrderCourierTimeRenderer"; OrderCourierTimeRenderer {} }
            DelegateChoice { roleValue: "OrderSelfPointRenderer"; OrderSelfPointRenderer {} }
            DelegateChoice { roleValue: "OrderSelfTimeRenderer"; OrderSelfTimeRenderer {} }
            DelegateChoice { roleValue: "OrderCourierPersonsRenderer"; OrderCourierPersonsRenderer {} }
            DelegateChoice { roleValue: "OrderCourierCommentRenderer"; OrderCourierCommentRenderer {} }
            DelegateChoice { roleValue: "OrderCourierDiscontRenderer"; OrderCourierDiscontRenderer {} }
            DelegateChoice { roleValue: "OrderCourierPromocodeRenderer"; OrderCourierPromocodeRenderer {} }
            DelegateChoice { roleValue: "OrderCourierDeafRenderer"; OrderCourierDeafRenderer {} }
            DelegateChoice { roleValue: "OrderCourierPolicyRenderer"; OrderCourierPolicyRenderer {} }
        }
    }

    OrderSelfConfirmRenderer {
        id: bar

        price: root.presenter.cartPrice
        onConfirmed: root.presenter.confirm_onEvent()
    }
}
