import QtQuick
import Zorvik.Ui

// A column of a few items that scrolls when it is given less than its implicit height.
Item {
    id: root

    property real sidePadding
    property real verticalPadding
    property alias spacing: column.spacing
    default property alias content: column.data
    readonly property real overflow: Math.max(0, column.height - root.height)

    implicitHeight: column.height

    Flickable {
        id: view

        anchors.fill: parent
        contentHeight: column.height
        interactive: root.overflow >= 1
        clip: view.interactive
        boundsBehavior: Flickable.StopAtBounds
        onFlickStarted: ThrowDeceleration.rethrow(view)

        Column {
            id: column

            x: root.sidePadding
            width: root.width - 2 * root.sidePadding
            topPadding: root.verticalPadding
            bottomPadding: root.verticalPadding
        }

        ScrollWheel {
            parent: view
            enabled: view.interactive
            onTurned: distance => view.contentY = Math.max(0, Math.min(root.overflow, view.contentY + distance))
        }
    }
}
