import QtQuick
import Zorvik.Delivery
import Zorvik.Ui

ListRow {
    id: root

    required property deliveryRow record

    // Three tiles fill the list.
    implicitHeight: Math.floor(((root.list?.height ?? 0) - 64) / 3)
    operation: Operations.APPLY
    Accessible.role: Accessible.Button
    Accessible.name: root.record.name

    Card {
        anchors.fill: parent
        styleName: QuadStyles.menu_product_bg

        Icon {
            id: icon

            anchors.centerIn: parent
            anchors.verticalCenterOffset: -16
            height: Math.min(icon.implicitHeight, root.height / 2)
            name: root.record.icon
        }

        StyledLabel {
            x: 16
            anchors.top: icon.bottom
            anchors.topMargin: 16
            width: root.width - 32
            styleName: LabelStyles.style_title_center
            text: root.record.name
        }
    }
}
