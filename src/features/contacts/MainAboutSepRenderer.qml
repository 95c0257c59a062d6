import QtQuick
import Zorvik.Ui

ListRow {
    id: root

    implicitHeight: 16

    HSep {
        anchors.centerIn: parent
        width: root.width - 16
    }
}
