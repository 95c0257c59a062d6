import QtQuick
import Zorvik.Ui

// A line of the rank card. Without a text it leaves no lone icon behind.
StyledLabel {
    id: root

    property alias iconName: icon.name

    width: parent.width
    height: Math.max(root.implicitHeight, disc.height)
    leftPadding: disc.width + 12
    visible: root.text !== ""
    styleName: LabelStyles.style_title

    // The icon is peach, which needs a dark ground.
    Rectangle {
        id: disc

        anchors.verticalCenter: parent.verticalCenter
        width: 28
        height: 28
        radius: 14
        color: AppColors.black

        Icon {
            id: icon

            anchors.centerIn: parent
            size: 16
            tint: AppColors.accent
        }
    }
}
