pragma ComponentBehavior: Bound

import QtQuick
import Zorvik.Check
import Zorvik.Ui

CheckChoices {
    id: root

    required property checkPayRow record
    // Changes as the cells come and go, which the repeater itself does not announce.
    property int cellsMade
    // When the cells fit side by side, they share the width that they leave over; when they do not, the line scrolls.
    readonly property real spare: {
        let taken = cells.count > 0 ? (cells.count - 1) * root.spacing : 0;
        for (let index = 0; index < cells.count && root.cellsMade >= 0; ++index)
            taken += root.naturalWidth(cells.itemAt(index));
        return cells.count > 0 && taken <= root.width ? (root.width - taken) / cells.count : 0;
    }

    function naturalWidth(cell: Item): real {
        return cell ? Math.min(Math.max(72, cell.implicitWidth), root.width) : 0;
    }

    titleKey: "SCREEN_CHECK_PAYMENTS_TITLE"

    Repeater {
        id: cells

        model: root.record.labels.length
        onItemAdded: ++root.cellsMade
        onItemRemoved: ++root.cellsMade

        CheckPayButtonRenderer {
            id: cell

            width: Math.floor(root.naturalWidth(cell) + root.spare)
            lines: root.record.mostLines
            text: root.record.labels[index] ?? ""
            selected: index === root.record.selectedIndex
            onClicked: root.send(Operations.PAY, index)
        }
    }
}
