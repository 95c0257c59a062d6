import QtQuick
import Zorvik.Points
import Zorvik.Ui

ListRow {
    id: root

    required property deliveryPointRow record

    implicitHeight: Math.max(root.record.mark ? 96 : 72, texts.height + 16)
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
        width: root.width - 32
        anchors.verticalCenter: parent.verticalCenter
        nameLines: 2
        point: root.record
    }

    HSep {
        width: root.width
        anchors.bottom: parent.bottom
    }
}
