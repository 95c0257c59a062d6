import QtQuick
import Zorvik.Ui

// One pair of the receipt's totals.
Item {
    id: root

    property alias titleKey: title.textKey
    property alias value: value.text
    property bool isTotal

    width: parent.width
    height: 30

    // The total is written in peach, which needs a dark ground.
    Skin {
        anchors.centerIn: value
        width: value.width + 16
        height: 26
        visible: root.isTotal
        name: AppTheme.texture_popup_cart_add
    }

    StyledLabel {
        id: title

        width: value.x - 16
        anchors.verticalCenter: parent.verticalCenter
        styleName: LabelStyles.check_product_name
        maximumLineCount: 1
    }

    StyledLabel {
        id: value

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        styleName: root.isTotal ? LabelStyles.check_price_total : LabelStyles.check_price_value
    }
}
