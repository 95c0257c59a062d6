import QtQuick
import Zorvik.Ui

// A card on the theme's shadow picture, which reaches a little beyond its edges. The shadow is as opaque as the plain
// skin of `styleName`; without one it is fully opaque.
Item {
    property alias styleName: shadow.styleName

    Shadow {
        id: shadow
    }
}
