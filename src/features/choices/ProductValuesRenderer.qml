pragma ComponentBehavior: Bound

import QtQuick
import Zorvik.Choices
import Zorvik.Ui

ListRow {
    id: root

    required property productValuesRow record

    implicitHeight: 8 + table.height

    Item {
        id: table

        x: 16
        y: 8
        width: root.width - 2 * table.x
        height: 68

        HSep {
            width: table.width
        }

        HSep {
            anchors.bottom: parent.bottom
            width: table.width
        }

        Repeater {
            model: root.record.names.length

            Column {
                id: column

                required property int index

                x: column.index * column.width
                width: table.width / root.record.names.length
                anchors.verticalCenter: table.verticalCenter
                spacing: 4

                StyledLabel {
                    width: column.width
                    styleName: LabelStyles.product_value_amount
                    text: root.record.amounts[column.index]
                    maximumLineCount: 1
                }

                StyledLabel {
                    width: column.width
                    styleName: LabelStyles.product_value
                    text: root.record.names[column.index]
                    maximumLineCount: 1
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 9
                    wrapMode: Text.NoWrap
                }
            }
        }
    }
}
