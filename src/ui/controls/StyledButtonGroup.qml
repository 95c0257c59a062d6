pragma ComponentBehavior: Bound

import QtQuick
import Zorvik.Ui

// A row of buttons made from a list of labels: the answers of a dialog, or toggles of equal width of which one is
// selected.
Item {
    id: root

    property string styleName: AppTheme.style_button_group_dialog
    property var labels: []
    property int selectedIndex: -1
    property string loneButtonStyleName: AppTheme.style_button_quiet_primary
    readonly property bool isDialog: root.styleName === AppTheme.style_button_group_dialog
    readonly property bool isPayment: root.styleName === ButtonStyles.button_group_payment
    readonly property real innerWidth: root.width - grid.leftPadding - grid.rightPadding
    readonly property var buttons: Array.from(grid.children).filter(child => child instanceof StyledButton)
    readonly property real buttonHeight: Math.max(0, ...root.buttons.map(button => button.implicitHeight))
    // In one row, answers that reach beyond the card would lie off it, where they could not be tapped: the guest could
    // not give them at all, such as cancelling an unpaid order. So a row wider than the card stands as a column, and an
    // answer wider than the card is cut to it.
    readonly property bool stacked: root.isDialog && root.buttons.reduce((sum, button) => sum + grid.spacing + button.implicitWidth, -grid.spacing) > root.innerWidth

    signal chosen(int index)

    function styleAt(index: int): string {
        if (root.isDialog && repeater.count === 1)
            return root.loneButtonStyleName;
        if (root.isDialog)
            return index === repeater.count - 1 ? AppTheme.style_button_quiet_primary : AppTheme.style_button_quiet_gray;
        return root.isPayment ? ButtonStyles.toggle : AppTheme.style_button_toggle;
    }

    implicitHeight: grid.implicitHeight

    Grid {
        id: grid

        readonly property real shareWidth: (root.innerWidth - grid.spacing * (repeater.count - 1)) / repeater.count

        anchors.right: parent.right
        columns: root.stacked ? 1 : Math.max(1, repeater.count)
        horizontalItemAlignment: Grid.AlignRight
        spacing: root.isDialog ? 0 : root.isPayment ? 16 : 8
        padding: root.isPayment ? 0 : 16
        topPadding: root.isDialog ? 8 : grid.padding
        bottomPadding: root.isDialog ? 8 : grid.padding

        Repeater {
            id: repeater

            model: root.labels

            StyledButton {
                id: button

                required property int index
                required property string modelData

                width: root.isDialog ? Math.min(button.implicitWidth, root.innerWidth) : grid.shareWidth
                height: root.buttonHeight
                styleName: root.styleAt(button.index)
                text: button.modelData
                selected: button.index === root.selectedIndex
                onClicked: root.chosen(button.index)
            }
        }
    }
}
