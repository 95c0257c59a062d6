import QtQuick
import Zorvik.Choices
import Zorvik.Ui

BottomSheet {
    id: root

    required property ChoiceSheet presenter

    popup: root.presenter
    // The name stands in the first row, which scrolls with the others.
    Accessible.name: root.presenter.title

    footer: Quad {
        width: root.width
        height: bar.height + 8
        styleName: QuadStyles.footer_bg

        BarShadow {
            upwards: true
        }

        ModifiersAddRenderer {
            id: bar

            x: 12
            y: 4
            width: root.width - 2 * bar.x
            visible: root.presenter.asksForModifiers
            record: root.presenter.bar
            onAdded: root.presenter.add()
        }

        ProductAddRenderer {
            x: bar.x
            y: bar.y
            width: bar.width
            visible: !root.presenter.asksForModifiers
            record: root.presenter.bar
            onAdded: root.presenter.add()
        }
    }

    ChoiceList {
        id: list

        width: root.contentWidth
        height: list.fullHeight
        interactive: false
        rows: root.presenter.rows
    }
}
