pragma ComponentBehavior: Bound

import QtQuick
import Zorvik.Ui

// Shows which of several pages is in view: as segments that share the width, or as dots in the middle. Pages
// too many to tell apart become one track with a marker.
Item {
    id: root

    property int count
    property int currentIndex
    property bool dots
    // Off when the owner puts its own segments in, by a `Repeater` of `segmentCount` that places each by `segmentX`
    // and `segmentWidth`.
    property bool hasPlainSegments: true
    readonly property real pitch: Math.min(root.dots ? 12 : root.width, root.width / Math.max(1, root.count))
    readonly property real gap: Math.min(root.dots ? 6 : 4, root.pitch / 2)
    readonly property bool isCrowded: root.count > 1 && root.pitch < 8
    readonly property real segmentWidth: root.pitch - root.gap
    readonly property int segmentCount: root.count > 1 && !root.isCrowded ? root.count : 0

    function segmentX(index: int): real {
        return Math.round((root.width - root.count * root.pitch + root.gap) / 2 + index * root.pitch);
    }

    implicitWidth: 12 * root.count
    implicitHeight: 6

    Accessible.role: Accessible.Indicator
    Accessible.name: (root.currentIndex + 1) + "/" + root.count

    Skin {
        anchors.fill: parent
        visible: root.isCrowded
        name: AppTheme.texture_product_indicator

        Skin {
            x: (root.width - width) * root.currentIndex / Math.max(1, root.count - 1)
            width: 24
            height: root.height
            name: AppTheme.texture_product_indicator_selected
        }
    }

    Repeater {
        model: root.hasPlainSegments || root.dots ? root.segmentCount : 0

        Rectangle {
            id: segment

            required property int index
            readonly property bool current: segment.index === root.currentIndex

            x: root.segmentX(segment.index)
            width: root.segmentWidth
            height: root.height
            radius: root.height / 2
            color: !root.dots ? "transparent" : segment.current ? AppColors.primary : Qt.alpha(AppColors.gray, 0.5)

            Skin {
                anchors.fill: parent
                visible: !root.dots
                name: segment.current ? AppTheme.texture_product_indicator_selected : AppTheme.texture_product_indicator
            }
        }
    }
}
