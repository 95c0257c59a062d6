import QtQuick
import Zorvik.Loyalty
import Zorvik.Ui

ListRow {
    id: root

    required property transactionRow record

    implicitHeight: Math.max(50, texts.height + 20)

    Quad {
        anchors.fill: parent
        styleName: QuadStyles.menu_product_bg
    }

    Column {
        id: texts

        x: 16
        anchors.verticalCenter: parent.verticalCenter
        width: sum.x - texts.x - 8
        spacing: 2

        StyledLabel { width: texts.width; styleName: LabelStyles.renderer_MainLoyaltyHistory_title; text: root.record.title }
        StyledLabel { width: texts.width; styleName: LabelStyles.renderer_MainLoyaltyHistory_text; text: root.record.time }
    }

    Row {
        id: sum

        x: root.width - sum.width - 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: root.record.isAccrual ? AppTheme.texture_loyaltyPlusCurrency : AppTheme.texture_loyaltyMinusCurrency
            tint: AppColors.primary
        }

        StyledLabel {
            anchors.verticalCenter: parent.verticalCenter
            styleName: LabelStyles.renderer_MainLoyaltyHistory_price
            text: root.record.value
        }
    }
}
