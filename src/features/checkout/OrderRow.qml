import QtQuick
import Zorvik.Ui

// The base of the forms' rows. Its children flow in the column right of the section icons.
ListRow {
    id: root

    default property alias content: flow.data
    readonly property real gap: 8
    readonly property real fullWidth: root.width - 56 - 16
    readonly property real pairGap: 16
    readonly property real halfWidth: Math.floor((root.fullWidth - root.pairGap) / 2)

    implicitHeight: flow.height + root.gap

    Flow {
        id: flow

        x: 56
        width: root.fullWidth
        spacing: root.gap
    }
}
