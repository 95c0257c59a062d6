import QtQuick
import Zorvik.Ui

// What the rows of the cart share: a picture or an icon, beside it a name, and under the name the row's own children.
ListRow {
    id: root

    property string name
    property string details
    property string picture
    property string icon
    property real minimumHeight: 156
    default property alias controls: controls.data

    implicitHeight: Math.max(root.minimumHeight, column.height + 32)

    Picture {
        id: image

        x: 16
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(136, Math.round(0.36 * root.width))
        height: Math.min(image.width, root.minimumHeight - 20)
        visible: root.icon === ""
        source: root.picture
    }

    Icon {
        anchors.centerIn: image
        name: root.icon
        size: 76
    }

    Column {
        id: column

        anchors.left: image.right
        anchors.right: parent.right
        anchors.margins: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4

        StyledLabel {
            width: column.width
            styleName: LabelStyles.cart_name
            text: root.name
        }

        StyledLabel {
            width: column.width
            visible: root.details !== ""
            styleName: LabelStyles.cart_modifier
            text: root.details
        }

        // A long price moves under the buttons.
        Flow {
            id: controls

            width: column.width
            topPadding: 8
            spacing: 10
        }
    }

    HSep {
        anchors.bottom: parent.bottom
        width: root.width
    }
}
