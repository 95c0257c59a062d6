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
