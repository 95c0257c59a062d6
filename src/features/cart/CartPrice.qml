import QtQuick
import Zorvik.Ui

// A price beside a row's buttons, after an icon when it is not paid in money.
Row {
    id: root

    property string text
    property string icon
    property alias iconTint: glyph.tint

    height: Sizes.button_df
    spacing: 4

    Icon {
        id: glyph

        anchors.verticalCenter: parent.verticalCenter
        visible: root.icon !== ""
        name: root.icon
        size: 18
    }

    StyledLabel {
        anchors.verticalCenter: parent.verticalCenter
        styleName: LabelStyles.cart_price
        text: root.text
    }
}
