pragma ComponentBehavior: Bound

import QtQuick
import Zorvik.Choices
import Zorvik.Ui

// Five columns of a fifth of the row each: an amount at the top and its name at the bottom, between two lines.
ListRow {
    id: root

    required property productValuesRow record
    readonly property real columnWidth: root.width / 5

    implicitHeight: 68

    HSep {
        x: 16
        width: root.width - 2 * x
    }

    HSep {
        x: 16
        anchors.bottom: parent.bottom
        width: root.width - 2 * x
    }

    Repeater {
        model: root.record.names.length

        Item {
            id: column

            required property int index

            x: column.index * root.columnWidth
            width: root.columnWidth
            height: root.height

            StyledLabel {
                y: 12
                width: column.width
                styleName: LabelStyles.product_value_amount
                text: root.record.amounts[column.index]
                wrapMode: Text.NoWrap
            }

            StyledLabel {
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 12
                width: column.width
                styleName: LabelStyles.product_value
                text: root.record.names[column.index]
                wrapMode: Text.NoWrap
            }
        }
    }
}
