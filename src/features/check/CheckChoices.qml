import QtQuick
import Zorvik.Ui

// A row with a title over a line of cells, which scrolls sideways when they do not fit.
ListRow {
    id: root

    property alias titleKey: title.textKey
    readonly property alias spacing: line.spacing
    default property alias cells: line.data

    implicitHeight: strip.y + strip.height + 1

    StyledLabel {
        id: title

        y: 20
        width: root.width
        styleName: LabelStyles.renderer_ordercourier_title
    }

    Flickable {
        id: strip

        y: title.y + title.height + 8
        width: root.width
        height: line.height
        contentWidth: line.width
        interactive: strip.contentWidth > strip.width
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        onFlickStarted: ThrowDeceleration.rethrow(strip)

        Row {
            id: line

            spacing: 8
        }
    }
}
