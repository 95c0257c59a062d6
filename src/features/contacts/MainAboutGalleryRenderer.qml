pragma ComponentBehavior: Bound

import QtQuick
import Zorvik.Contacts
import Zorvik.Ui

AboutRow {
    id: root

    required property aboutGalleryRow record
    readonly property int cellWidth: Math.floor(0.28 * root.Window.width)
    readonly property int cellHeight: Math.floor(root.cellWidth / 2)

    implicitHeight: root.cellHeight + 2 * root.inset
    clip: true

    Row {
        padding: root.inset
        spacing: 8

        Repeater {
            model: root.record.thumbnails

            MainAboutGalleryItemRenderer {
                id: cell

                width: root.cellWidth
                height: root.cellHeight
                name: root.record.name
                onClicked: root.send(Operations.GALLERY, cell.index)
            }
        }
    }
}
