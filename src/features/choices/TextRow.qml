import QtQuick
import Zorvik.Ui

// A row that is one wrapping text: as high as the text and the space around it, or of a fixed height with the text
// in its middle.
ListRow {
    id: root

    property alias text: label.text
    property alias styleName: label.styleName
    property real inset: 16
    property real spaceAbove
    property real spaceBelow
    // 0 lets the row follow its text.
    property real fixedHeight

    implicitHeight: root.fixedHeight > 0 ? root.fixedHeight : root.spaceAbove + label.height + root.spaceBelow

    StyledLabel {
        id: label

        x: root.inset
        y: root.fixedHeight > 0 ? Math.round((root.height - label.height) / 2) : root.spaceAbove
        width: root.width - 2 * label.x
    }
}
