import QtQuick
import Zorvik.Ui

// The bar along the bottom of a screen. Its children stay above the safe-area inset.
Quad {
    id: root

    property real contentHeight: 72
    default property alias content: area.data

    anchors.left: parent.left
    anchors.right: parent.right
    anchors.bottom: parent.bottom
    implicitHeight: root.contentHeight + Sizes.bottom
    styleName: QuadStyles.footer_bg

    BarShadow {
        upwards: true
    }

    // Also keeps taps from reaching a list that runs under the bar.
    MouseArea {
        id: area

        anchors.fill: parent
        anchors.bottomMargin: Sizes.bottom
    }
}
