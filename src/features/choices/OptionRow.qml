import QtQuick
import Zorvik.Ui

// Something to pick: a mark, a name and a price.
ListRow {
    id: root

    required property string name
    required property string priceText
    required property bool selected
    property bool isRadio: true
    property alias nameStyle: nameLabel.styleName
    property alias priceStyle: price.styleName
    // Kept free to the right of the price.
    property real trailingRoom
    property real markX: 16
    property real nameX: 50
    property real priceInset: 16
    // Where the name and the price stand from the row's middle.
    property real textOffset: -3

    implicitHeight: 50

    Accessible.role: root.isRadio ? Accessible.RadioButton : Accessible.CheckBox
    Accessible.name: root.name
    Accessible.description: root.priceText
    Accessible.checked: root.selected
    Accessible.onPressAction: root.send(root.operation, undefined)

    StyledCheck {
        x: root.markX
        anchors.verticalCenter: parent.verticalCenter
        styleName: root.isRadio ? AppTheme.style_button_radio : AppTheme.style_button_check_no_text
        interactive: false
        selected: root.selected
        down: root.isRadio && root.pressed

        Accessible.ignored: true
    }

    StyledLabel {
        id: nameLabel

        x: root.nameX
        width: price.x - 16 - nameLabel.x
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: root.textOffset
        text: root.name
    }

    StyledLabel {
        id: price

        x: root.width - root.priceInset - root.trailingRoom - price.width
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: root.textOffset
        text: root.priceText
    }
}
