import QtQuick
import Zorvik.Choices
import Zorvik.Product
import Zorvik.Ui

// One page of a pager: rows that scroll under the bar, which the page's type puts in.
Item {
    id: root

    required property PagerScreen screen
    required property int index
    readonly property ProductPage choice: page
    default property alias bar: holder.data
    readonly property real barWidth: ground.width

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
        height: holder.height + Sizes.bottom

        Skin {
            anchors.fill: parent
            anchors.margins: -4
            anchors.bottomMargin: 0
            name: AppTheme.texture_product_add_bg
        }

        Item {
            id: holder

            width: ground.width
            height: holder.childrenRect.height
        }
    }
}
