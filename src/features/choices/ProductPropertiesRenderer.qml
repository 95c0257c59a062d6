import QtQuick
import Zorvik.Choices
import Zorvik.Ui

// The product's properties side by side.
ListRow {
    id: root

    required property productPropertiesRow record

    implicitHeight: 40
    clip: true

    Row {
        Repeater {
            model: root.record.count

            ProductPropertiesItemRenderer {}
        }
    }
}
