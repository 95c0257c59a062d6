import QtQuick
import Zorvik.Points
import Zorvik.Ui

// A point's name over its address and its mark. No distance: the app knows nowhere the guest is, so every point would
// read "0 m", a plainly wrong distance.
Column {
    id: root

    required property deliveryPointRow point
    // An empty name or address still takes its line.
    property bool keepsLines: false

    spacing: 4

    StyledLabel {
        width: root.width
        maximumLineCount: 1
        styleName: LabelStyles.style_large
        text: root.point.name !== "" || !root.keepsLines ? root.point.name : " "
    }

    StyledLabel {
        width: root.width
        maximumLineCount: 2
        styleName: LabelStyles.style_regular
        text: root.point.address !== "" || !root.keepsLines ? root.point.address : " "
    }

    StyledLabel {
        width: root.width
        visible: root.point.mark !== ""
        styleName: LabelStyles.style_regular_gray
        text: root.point.mark
    }
}
