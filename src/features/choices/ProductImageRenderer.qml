import QtQuick
import Zorvik.Choices
import Zorvik.Ui

// The small picture, which the list has mostly fetched already, stands in until the large one has come.
ListRow {
    id: root

    required property productImageRow record

    implicitHeight: Math.floor(Math.min(root.width * root.record.heightRatio, 0.6 * root.Window.height))

    Picture {
        anchors.fill: parent
        radius: standard.radius
        source: root.record.preview
        // A row without pictures stays empty; only a picture that does not come is replaced.
        fallback: standard.failed && root.record.standard !== "" ? AppTheme.texture_default : ""
        opacity: standard.ready ? 0 : 1

        // It stays under the large picture until that has faded in.
        Behavior on opacity {
            NumberAnimation {
                duration: AppTheme.ms(400)
                easing.type: Easing.InExpo
            }
        }
    }

    Picture {
        id: standard

        anchors.fill: parent
        radius: 12
        source: root.record.standard
        fallback: ""
    }
}
