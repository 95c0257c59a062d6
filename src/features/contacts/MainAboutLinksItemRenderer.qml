import QtQuick
import Zorvik.Contacts
import Zorvik.Ui

// One icon of a strip of links.
StyledButton {
    id: root

    required property aboutLink modelData

    width: 40
    height: 40
    styleName: AppTheme.style_button_quiet_gray
    showsLabel: false
    text: root.modelData.name
    iconName: root.modelData.icon
}
