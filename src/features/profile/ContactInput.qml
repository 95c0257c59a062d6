import QtQuick
import Zorvik.Ui

// A field of the contact card, led by its icon.
StyledInput {
    id: root

    property alias iconName: icon.name

    width: parent.width
    leftPadding: 44

    Icon {
        id: icon

        x: 10
        anchors.verticalCenter: parent.verticalCenter
    }
}
