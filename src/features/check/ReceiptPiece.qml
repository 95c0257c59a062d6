import QtQuick
import Zorvik.Ui

// A row on the receipt's paper.
ListRow {
    id: root

    property alias paper: skin.name

    implicitHeight: skin.implicitHeight

    // The pictures have a clear margin on either side.
    Skin {
        id: skin

        anchors.fill: parent
        anchors.leftMargin: -4
        anchors.rightMargin: -4
        name: AppTheme.texture_check_bg_middle
    }
}
