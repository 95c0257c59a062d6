import QtQuick
import Zorvik.Choices
import Zorvik.Product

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
        width: root.width
        height: root.height
        rows: page.rows
    }

    // Takes the touches that miss the bar's button, so that they reach no row under the bar.
    MouseArea {
        id: ground

        x: 17
        y: root.height - ground.height
        width: root.width - 2 * ground.x
        height: holder.height

        Item {
            id: holder

            width: ground.width
            height: holder.childrenRect.height
        }
    }
}
