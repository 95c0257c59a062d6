import QtQuick
import Zorvik.Ui

// What a screen shows in place of an empty list: a picture, a title and, when `button` has a text, a way on.
Item {
    id: root

    property string icon
    property string title
    property string button
    readonly property bool hasButton: root.button !== ""
    // The look that has room for a button, also while there is none.
    property bool common: root.hasButton

    signal clicked

    Column {
        // The picture stands above the middle.
        y: Math.round(root.height / 2 - (root.common ? 100 : 0.1 * root.Window.height) - picture.height / 2)
        width: root.width
        spacing: root.common ? 32 : 24

        Icon {
            id: picture

            anchors.horizontalCenter: parent.horizontalCenter
            width: root.common ? picture.implicitWidth : Math.min(picture.implicitWidth, 0.4 * root.Window.width)
            height: picture.implicitHeight * picture.width / Math.max(1, picture.implicitWidth)
            name: root.icon
        }

        StyledLabel {
            x: root.common ? 24 : 16
            width: root.width - 2 * x
            styleName: root.common ? LabelStyles.empty_title : LabelStyles.style_regular_gray_center
            text: root.title
        }

        StyledButton {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.hasButton
            text: root.button
            onClicked: root.clicked()
        }
    }
}
