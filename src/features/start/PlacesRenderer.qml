import QtQuick
import Zorvik.Start
import Zorvik.Ui

ListRow {
    id: root

    required property placesRow record

    implicitHeight: Math.floor(root.width * root.record.heightRatio)
    operation: Operations.APPLY
    Accessible.role: Accessible.Button
    Accessible.name: root.record.name

    Picture {
        anchors.fill: parent
        opacity: root.pressed ? 0.85 : 1
        fallback: AppTheme.texture_places_default
        source: root.record.picture
    }

    Quad {
        anchors.bottom: parent.bottom
        width: root.width
        height: name.implicitHeight + 16
        styleName: QuadStyles.menu_category_bg

        StyledLabel {
            id: name

            anchors.centerIn: parent
            width: root.width - 32
            styleName: LabelStyles.style_title_center
            text: root.record.name
        }
    }
}
