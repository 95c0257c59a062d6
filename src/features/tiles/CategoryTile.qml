import QtQuick
import Zorvik.Tiles
import Zorvik.Ui

TappablePicture {
    id: root

    required property categoryRow section

    name: root.section.name
    source: root.section.picture
    heightRatio: root.section.heightRatio

    TileStrip {
        height: label.implicitHeight + 6
        visible: root.section.showsName

        StyledLabel {
            id: label

            x: 8
            y: 2
            width: root.width - 16
            styleName: LabelStyles.menu_category_name
            text: root.name
        }
    }
}
