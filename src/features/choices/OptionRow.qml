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

    implicitHeight: Math.max(50, nameLabel.height + 16)

    Accessible.role: root.isRadio ? Accessible.RadioButton : Accessible.CheckBox
    Accessible.name: root.name
    Accessible.description: root.priceText
    Accessible.checked: root.selected
    Accessible.onPressAction: root.send(root.operation, undefined)

    StyledCheck {
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        styleName: root.isRadio ? AppTheme.style_button_radio : AppTheme.style_button_check_no_text
        interactive: false
        selected: root.selected
        down: root.isRadio && root.pressed

        Accessible.ignored: true
    }

    StyledLabel {
        id: nameLabel

        x: 50
        width: price.x - 12 - nameLabel.x
        anchors.verticalCenter: parent.verticalCenter
        text: root.name
        maximumLineCount: 4
    }

    StyledLabel {
        id: price

        x: root.width - 16 - root.trailingRoom - price.width
        anchors.verticalCenter: parent.verticalCenter
        text: root.priceText
    }
}
