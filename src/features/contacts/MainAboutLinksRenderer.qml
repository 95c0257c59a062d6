pragma ComponentBehavior: Bound

import QtQuick
import Zorvik.Contacts
import Zorvik.Ui

AboutRow {
    id: root

    required property aboutLinksRow record

    implicitHeight: 40

    Row {
        spacing: 4

        Repeater {
            model: root.record.links

            StyledButton {
                required property aboutLink modelData

                width: 40
                height: 40
                styleName: AppTheme.style_button_quiet_gray
                showsLabel: false
                text: modelData.name
                iconName: modelData.icon
                onClicked: root.send(modelData.operation, modelData.address)
            }
        }
    }
}
