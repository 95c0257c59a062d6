import QtQuick
import Zorvik.Check
import Zorvik.Ui

ListRow {
    id: root

    required property checkWarningRow record

    implicitHeight: backing.y + backing.height

    // The warning's #F1F1F1 text vanishes on the screen's #FFFEFC to #FBF7F1 ground; without a dark ground of its own it could not be read.
    Skin {
        id: backing

        y: 12
        width: root.width
        height: Math.max(mark.height, description.height) + 24
        name: AppTheme.texture_popup_cart_add

        Icon {
            id: mark

            x: 12
            anchors.verticalCenter: parent.verticalCenter
            name: AppTheme.texture_warning
        }

        StyledLabel {
            id: description

            x: mark.x + mark.width + 12
            width: backing.width - description.x - 12
            anchors.verticalCenter: parent.verticalCenter
            styleName: LabelStyles.check_warning
            text: root.record.text
        }
    }
}
