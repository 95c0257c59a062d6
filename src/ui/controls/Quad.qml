import QtQuick
import Zorvik.Ui

// A background of one colour, by the style name of a plain skin. Without a style name it is transparent.
Rectangle {
    id: root

    property string styleName

    color: AppTheme.getQuad(root.styleName).color
}
