import QtQuick
import Zorvik.Ui

// The shadow around the card that is its parent. It is as opaque as the plain skin of its style name.
Skin {
    id: root

    property string styleName
    readonly property skinLook look: AppTheme.getShadow(root.styleName)

    anchors.fill: parent
    anchors.margins: -Sizes.z
    z: -1
    name: root.look.texture
    scale9Grid: root.look.scale9Grid
    opacity: root.look.alpha
}
