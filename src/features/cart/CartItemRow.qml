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
    // Shown when the picture cannot be had.
    property string fallback: AppTheme.texture_default
    default property alias controls: controls.data

    implicitHeight: Math.max(root.minimumHeight, column.height + 32, image.height + 20)

    Picture {
        id: image

        x: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 136
        height: image.width
        visible: root.icon === ""
        source: root.picture
        fallback: root.picture !== "" ? root.fallback : ""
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

        Row {
            id: controls

            topPadding: 8
            spacing: 10
        }
    }
}
