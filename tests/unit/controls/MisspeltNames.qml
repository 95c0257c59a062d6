import QtQuick
import Zorvik.Ui

// Names that no holder of the theme has. The lint of this file has to warn of each.
Item {
    readonly property string button: ButtonStyles.style_x
    readonly property string label: LabelStyles.cart_nam
    readonly property string texture: AppTheme.texture_nope
}
