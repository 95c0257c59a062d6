import QtQuick

// Shows which of several pages is in view. Its owner puts one segment per page in, each in a cell of `cellWidth`.
Item {
    id: root

    property int count
    property int currentIndex
    readonly property real cellWidth: root.width / Math.max(1, root.count)

    implicitHeight: 4

    Accessible.role: Accessible.Indicator
    Accessible.name: (root.currentIndex + 1) + "/" + root.count
}
