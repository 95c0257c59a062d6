import QtQuick
import Zorvik.Checkout
import Zorvik.Ui

ListRow {
    id: root

    required property orderTitleRow record

    implicitHeight: 48

    Icon {
        x: 16
        anchors.verticalCenter: title.verticalCenter
        name: root.record.icon
        size: 24
    }

    StyledLabel {
        id: title

        x: 56
        y: 18
        width: root.width - 72
        styleName: LabelStyles.renderer_ordercourier_title
        text: root.record.title
        maximumLineCount: 1

        Accessible.role: Accessible.Heading
    }
}
