pragma ComponentBehavior: Bound

import QtQuick
import Zorvik.Ui

// A row of buttons made from a list of labels: the answers of a dialog, or toggles of equal width of which one is
// selected. Answers that are too long for one row stand one under another.
Item {
    id: root

    property string styleName: "style-button-group-dialog"
    property var labels: []
    property int selectedIndex: -1
    readonly property bool isDialog: root.styleName === "style-button-group-dialog"
    readonly property bool isPayment: root.styleName === "button_group_payment"
    readonly property real innerWidth: root.width - grid.leftPadding - grid.rightPadding
    readonly property bool stacked: root.isDialog && root.sum(button => button.implicitWidth) > root.innerWidth

    signal chosen(int index)

    function sum(measure: var): real {
        return Array.from(grid.children).reduce((total, child) => total + measure(child), 0);
    }

    function styleAt(index: int): string {
        if (root.isDialog)
            return index === buttons.count - 1 ? "style-button-quiet-primary" : "style-button-quiet-gray";
        return root.isPayment ? "toggle" : "style-button-toggle";
    }

    implicitHeight: grid.implicitHeight

    Grid {
        id: grid

        readonly property real shareWidth: (root.innerWidth - grid.spacing * (buttons.count - 1)) / buttons.count

        anchors.right: parent.right
        columns: root.stacked ? 1 : Math.max(1, buttons.count)
        horizontalItemAlignment: Grid.AlignRight
        verticalItemAlignment: Grid.AlignVCenter
        spacing: root.isDialog ? 0 : root.isPayment ? 16 : 8
        padding: root.isPayment ? 0 : 16
        topPadding: root.isDialog ? 8 : grid.padding
        bottomPadding: grid.topPadding

        Repeater {
            id: buttons

            model: root.labels

            StyledButton {
                id: button

                required property int index
                required property string modelData

                width: root.isDialog ? Math.min(button.implicitWidth, root.innerWidth) : grid.shareWidth
                styleName: root.styleAt(button.index)
                text: button.modelData
                selected: button.index === root.selectedIndex
                onClicked: root.chosen(button.index)
            }
        }
    }
}
