import QtQuick
import Zorvik.Ui

// The shadow around the card that is its parent. It is as opaque as the plain skin of its style name, and falls
// `distance` points below the card.
Skin {
    id: root

    property string styleName
    property real distance
    readonly property skinLook look: AppTheme.getShadow(root.styleName)

    anchors.fill: parent
    anchors.margins: -Sizes.z
    anchors.topMargin: root.distance - Sizes.z
    anchors.bottomMargin: -root.distance - Sizes.z
    z: -1
    name: root.look.texture
    scale9Grid: root.look.scale9Grid
    opacity: root.look.alpha
}
