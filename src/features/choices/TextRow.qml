import QtQuick
import Zorvik.Ui

// A row that is one wrapping text.
ListRow {
    id: root

    property alias text: label.text
    property alias styleName: label.styleName
    property real spaceAbove: 16
    property real spaceBelow: 4

    implicitHeight: root.spaceAbove + label.height + root.spaceBelow

    StyledLabel {
        id: label

        x: 16
        y: root.spaceAbove
        width: root.width - 2 * label.x
    }
}
