import QtQuick
import Zorvik.Loyalty
import Zorvik.Tiles
import Zorvik.Ui

TappablePicture {
    id: root

    required property shareTile tile

    name: root.tile.name
    source: root.tile.picture
    heightRatio: 1

    TileStrip {
        height: 32
        visible: root.tile.priceText !== ""

        Row {
            anchors.centerIn: parent
            spacing: 4

            Icon {
                size: 18
                name: AppTheme.texture_loyaltyCurrency
                tint: AppColors.menu_category
            }

            StyledLabel {
                anchors.verticalCenter: parent.verticalCenter
                styleName: LabelStyles.menu_category_name
                text: root.tile.priceText
            }
        }
    }
}
