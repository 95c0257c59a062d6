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

        StyledButton {
            required property int index

            width: Math.min(Math.max(72, implicitWidth), root.width)
            height: Math.max(50, root.record.mostLines * AppTheme.getFontTextFormat("toggle").lineHeight + 14)
            horizontalPadding: 8
            styleName: "toggle"
            text: root.record.labels[index] ?? ""
            selected: index === root.record.selectedIndex
            onClicked: root.send(Operations.PAY, index)
        }
    }
}
