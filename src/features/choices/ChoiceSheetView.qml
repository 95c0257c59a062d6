import QtQuick
import Zorvik.Choices
import Zorvik.Ui

// The rows of a sheet over its price and Add button. The list is as high as the sheet counts for its rows.
Item {
    id: root

    required property ChoiceSheet presenter
    // The bar of the variant sheet reaches up over the end of the list.
    readonly property real overlap: root.presenter.asksForModifiers ? 0 : 10

    implicitHeight: list.height + footer.height - root.overlap

    Accessible.role: Accessible.Dialog
    Accessible.name: root.presenter.title

    Quad {
        width: root.width
        height: list.height
        styleName: QuadStyles.popup_bg_modifiers
    }

    ChoiceList {
        id: list

        width: root.width
        height: root.presenter.listHeight
        interactive: root.presenter.listScrolls
        rows: root.presenter.rows
    }

    Item {
        id: footer

        y: list.height - root.overlap
        width: root.width
        height: root.presenter.asksForModifiers ? modifiersBar.height : productBar.height

        ModifiersAddRenderer {
            id: modifiersBar

            width: root.width
            visible: root.presenter.asksForModifiers
            record: root.presenter.bar
            onAdded: root.presenter.add()
        }

        ProductAddRenderer {
            id: productBar

            width: root.width
            visible: !root.presenter.asksForModifiers
            record: root.presenter.bar
            onAdded: root.presenter.add()
        }
    }
}
