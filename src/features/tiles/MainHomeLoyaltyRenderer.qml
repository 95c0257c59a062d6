import QtQuick
import Zorvik.Tiles
import Zorvik.Ui

ListRow {
    id: root

    required property balanceRow record

    implicitHeight: picture.height

    TappablePicture {
        id: picture

        width: root.width
        name: root.record.banner.name
        source: root.record.banner.picture
        heightRatio: root.record.banner.heightRatio
        onClicked: root.send(root.record.banner.operation, undefined)
    }

    Row {
        id: line

        anchors.centerIn: parent
        scale: Math.min(1, (root.width - 32) / line.implicitWidth)
        spacing: 4

        StyledLabel {
            styleName: "renderer.MainHomeScreenLoyaltyRenderer.label"
            textKey: "FRAGMENT_MAIN_LOYALTY_COUNT_TITLE"
        }

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: "bonus-currency"
            tint: AppColors.fragment_loyalty_title_font
        }

        StyledLabel {
            styleName: "renderer.MainHomeScreenLoyaltyRenderer.label"
            text: root.record.balanceText
        }
    }
}
