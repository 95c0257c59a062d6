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

    // Run again by each picture's arrival, so that the large one starts once the small one is there and the small one
    // goes once the large one is.
    function fill() {
        const small = root.record.preview;
        const large = root.record.standard;
        if (small === "" || large === "") {
            standard.visible = true;
            standard.source = "";
            preview.source = "";
            return;
        }
        preview.source = small;
        preview.visible = true;
        if (root.holds(standard, large)) {
            standard.source = large;
            standard.visible = true;
            preview.visible = false;
            preview.source = "";
        } else if (root.holds(preview, small)) {
            standard.source = large;
            standard.visible = true;
        } else {
            standard.source = "";
            standard.visible = false;
        }
    }

    function holds(picture: Picture, source: string): bool {
        return (picture.source === source && picture.ready) || picture.holds(source);
    }

    implicitHeight: Math.min(Math.floor(root.isSized ? root.record.standardHeight * root.pictureWidth
                                                       / root.record.standardWidth : root.pictureWidth * 0.4),
                             0.6 * root.Window.height)
    onRecordChanged: root.fill()
    Component.onCompleted: root.fill()

    Picture {
        id: preview

        x: 3
        width: root.pictureWidth
        height: root.height
        fallback: AppTheme.texture_default
        onReadyChanged: {
            if (preview.ready)
                root.fill();
        }
    }

    Picture {
        id: standard

        x: 3
        width: root.pictureWidth
        height: root.height
        fallback: AppTheme.texture_default
        // It takes the small one's place at once, which a fade would leave empty meanwhile.
        fadesIn: false
        onReadyChanged: {
            if (standard.ready)
                root.fill();
        }
    }
}
