pragma ComponentBehavior: Bound

import QtQuick

// The baseline of the scroll figure: the least that shows the same pictures and texts.
Rectangle {
    id: root

    required property var products
    required property int rowPitch

    ListView {
        anchors.fill: parent
        model: root.products.length
        reuseItems: true

        delegate: Item {
            id: row

            required property int index
            readonly property var product: root.products[row.index]

            width: root.width
            height: root.rowPitch

            Image {
                width: 136
                height: 136
                asynchronous: true
                fillMode: Image.PreserveAspectCrop
                sourceSize.width: 136
                sourceSize.height: 136
                source: row.product.picture
            }

            Column {
                x: 156
                width: row.width - x

                Text {
                    font.family: "Roboto"
                    width: parent.width
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                    font.pixelSize: 17
                    text: row.product.name
                }
                Text {
                    font.family: "Roboto"
                    width: parent.width
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                    font.pixelSize: 13
                    maximumLineCount: 3
                    text: row.product.description
                }
                Text {
                    font.family: "Roboto"
                    textFormat: Text.PlainText
                    font.pixelSize: 15
                    text: row.product.price
                }
            }
        }
    }
}
