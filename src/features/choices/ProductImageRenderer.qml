import QtQuick
import Zorvik.Choices
import Zorvik.Ui

// The small picture, which the list has mostly fetched already, stands in until the large one has come.
ListRow {
    id: root

    required property productImageRow record
    // 3 points in from either side of the row.
    readonly property real pictureWidth: root.width - 6

    // A size that the server does not give is 0, and a width of 0 would divide by 0.
    readonly property bool isSized: root.record.standardWidth > 0 && root.record.standardHeight > 0

    implicitHeight: Math.min(Math.floor(root.isSized ? root.record.standardHeight * root.pictureWidth
                                                       / root.record.standardWidth : root.pictureWidth * 0.4),
                             0.6 * root.Window.height)

    Picture {
        id: preview

        x: 3
        width: root.pictureWidth
        height: root.height
        source: root.record.preview
        fallback: AppTheme.texture_default
        opacity: standard.ready ? 0 : 1

        // It stays under the large picture until that has faded in.
        Behavior on opacity {
            NumberAnimation {
                duration: AppTheme.ms(400)
                easing.type: Easing.InExpo
            }
        }
    }

    // The large picture waits for the small one, so that the small one comes at once, unless it is held already. A
    // small one that cannot be had must not keep the large one from ever loading.
    Picture {
        id: standard

        x: 3
        width: root.pictureWidth
        height: root.height
        source: preview.ready || preview.failed || preview.holds(root.record.standard) ? root.record.standard : ""
        fallback: AppTheme.texture_default
    }
}
