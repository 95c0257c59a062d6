import QtQuick
import Zorvik.Ui

// The shadow around the card that is its parent. It is as opaque as the plain skin of its style name.
Skin {
    id: root

    property string styleName

    anchors.fill: parent
    anchors.margins: -Sizes.z
    z: -1
    name: "shadow-z1"
    opacity: root.styleName ? AppTheme.quadColor(root.styleName).a : 1
}
