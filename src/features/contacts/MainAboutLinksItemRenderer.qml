import QtQuick
import Zorvik.Contacts
import Zorvik.Ui

// One icon of a strip of links.
StyledButton {
    id: root

    required property aboutLink modelData

    width: 40
    height: 40
    styleName: "style-button-quiet-gray"
    showsLabel: false
    text: root.modelData.name
    iconName: root.modelData.icon
}
