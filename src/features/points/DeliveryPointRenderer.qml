import QtQuick
import Zorvik.Points
import Zorvik.Ui

ListRow {
    id: root

    required property deliveryPointRow record

    implicitHeight: root.record.mark ? 96 : 72
    operation: Operations.SET

    Accessible.role: Accessible.RadioButton
    Accessible.name: root.record.name
    Accessible.checked: root.record.isSelected

    Rectangle {
        anchors.fill: parent
        color: AppColors.primary
        opacity: root.record.isSelected ? 0.1 : 0

        Behavior on opacity {
            NumberAnimation { duration: AppTheme.ms(300) }
        }
    }

    PointTexts {
        id: texts

        x: 16
        y: 8
        width: root.width - 32
        point: root.record
    }

    HSep {
        width: root.width
        anchors.bottom: parent.bottom
    }
}
