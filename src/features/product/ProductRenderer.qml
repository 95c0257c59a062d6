import QtQuick
import Zorvik.Choices
import Zorvik.Product
import Zorvik.Ui

// One page: a card whose rows scroll under the add bar.
Item {
    id: root

    required property PagerScreen screen
    required property int index

    ProductPage {
        id: page

        screen: root.screen
        index: root.index
    }

    ChoiceList {
        id: list

        x: 5
        width: root.width - 2 * list.x
        height: root.height
        rows: page.rows
    }

    MouseArea {
        id: ground

        x: 17
        y: root.height - ground.height
        width: root.width - 2 * ground.x
        height: bar.height + Sizes.bottom

        Skin {
            anchors.fill: parent
            anchors.margins: -4
            anchors.bottomMargin: 0
            name: "product_add_bg"
        }

        ProductAddRenderer {
            id: bar

            width: ground.width
            record: page.bar
            onAdded: page.add()
        }
    }
}
