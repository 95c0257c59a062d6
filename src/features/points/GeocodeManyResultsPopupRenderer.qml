import QtQuick
import Zorvik.Points
import Zorvik.Ui

ListRow {
    id: root

    required property geocodeMatchRow record

    implicitHeight: Math.max(40, label.height + 12)
    operation: Operations.SET

    Accessible.role: Accessible.RadioButton
    Accessible.name: root.record.address
    Accessible.checked: root.record.isSelected

    StyledCheck {
        anchors.verticalCenter: parent.verticalCenter
        styleName: AppTheme.style_check_as_radio
        interactive: false
        selected: root.record.isSelected
    }

    StyledLabel {
        id: label

        x: 32
        width: root.width - label.x
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: -3
        styleName: LabelStyles.style_regular
        text: root.record.address
    }
}
