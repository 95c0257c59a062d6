import QtQuick
import Zorvik.Ui

// A line of the rank card, led by its icon.
StyledLabel {
    id: root

    property alias iconName: icon.name

    width: parent.width
    height: Math.max(root.implicitHeight, icon.height)
    leftPadding: icon.width + 12
    styleName: LabelStyles.style_title

    Icon {
        id: icon

        anchors.verticalCenter: parent.verticalCenter
        size: 24
        tint: AppColors.accent
    }
}
