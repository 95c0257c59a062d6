import QtQuick
import Zorvik.Loyalty
import Zorvik.Ui

ListRow {
    id: root

    required property transactionRow record

    implicitHeight: Math.max(50, texts.height + 20)

    Quad {
        anchors.fill: parent
        styleName: "menu.product.bg"
    }

    Column {
        id: texts

        x: 16
        anchors.verticalCenter: parent.verticalCenter
        width: sum.x - texts.x - 8
        spacing: 2

        StyledLabel { width: texts.width; styleName: "renderer.MainLoyaltyHistory.title"; text: root.record.title }
        StyledLabel { width: texts.width; styleName: "renderer.MainLoyaltyHistory.text"; text: root.record.time }
    }

    Row {
        id: sum

        x: root.width - sum.width - 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: root.record.isAccrual ? "plus-bonus" : "minus-bonus"
            tint: AppColors.primary
        }

        StyledLabel {
            anchors.verticalCenter: parent.verticalCenter
            styleName: "renderer.MainLoyaltyHistory.price"
            text: root.record.value
        }
    }
}
