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
        deferred: root.isScrolling
        // Only a picture that fails: without a source the row stays empty.
        fallback: root.record.picture !== "" ? AppTheme.texture_places_default : ""
        source: root.record.picture
    }
}
