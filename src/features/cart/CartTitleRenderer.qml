import QtQuick
import Zorvik.Cart
import Zorvik.Ui

ListRow {
    id: root

    required property cartTitleRow record

    implicitHeight: 50

    StyledLabel {
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        width: root.width - 32
        styleName: LabelStyles.cart_title
        text: root.record.title
    }
}
