import QtQuick
import Zorvik.Ui

// A short label in a pale style, on the dark ground that it needs.
StyledLabel {
    id: root

    topPadding: 2
    bottomPadding: 2
    leftPadding: 8
    rightPadding: 8
    wrapMode: Text.NoWrap

    Rectangle {
        anchors.fill: parent
        z: -1
        radius: height / 2
        color: AppColors.black
    }
}
