import QtQuick
import Qt.labs.qmlmodels
import Zorvik.Cart
import Zorvik.Ui

LateFill {
    id: root

    required property CartScreen presenter

    screen: root.presenter

    RowList {
        width: root.width
        height: bar.y
        rows: root.presenter.rows

        DelegateChoice { roleValue: "CartStepAddRenderer"; CartStepAddRenderer {} }
        DelegateChoice { roleValue: "CartStepRenderer"; CartStepRenderer {} }
        DelegateChoice { roleValue: "CartTitleRenderer"; CartTitleRenderer {} }
        DelegateChoice { roleValue: "CartPresentRenderer"; CartPresentRenderer {} }
        DelegateChoice { roleValue: "CartProductRenderer"; CartProductRenderer {} }
        DelegateChoice { roleValue: "CartRecRenderer"; CartRecRenderer {} }
    }

    EmptyRenderer {
        anchors.fill: parent
        visible: root.presenter.isEmpty
        common: true
        icon: AppTheme.texture_emptyCart
        title: Tr.texts.of("SCREEN_CART_MESSAGE_EMPTY")
        button: Tr.texts.of("SCREEN_CART_BUTTON_EMPTY")
        onClicked: root.presenter.goToMenu()
    }

    CartBottomRenderer {
        id: bar

        isShown: root.presenter.isBuilt && root.presenter.hasItems
        total: root.presenter.total
        canOrder: root.presenter.canOrder
        onOrdered: root.presenter.order()
    }
}
