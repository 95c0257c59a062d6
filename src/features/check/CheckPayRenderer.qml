pragma ComponentBehavior: Bound

import QtQuick
import Zorvik.Check
import Zorvik.Ui

CheckChoices {
    id: root

    required property checkPayRow record

    titleKey: "SCREEN_CHECK_PAYMENTS_TITLE"

    Repeater {
        model: root.record.labels.length

        CheckPayButtonRenderer {
            text: root.record.labels[index] ?? ""
            selected: index === root.record.selectedIndex
            onClicked: root.send(Operations.PAY, index)
        }
    }
}
