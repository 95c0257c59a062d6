pragma ComponentBehavior: Bound

import QtQuick
import Zorvik.Product
import Zorvik.Ui

// The pages under their indicator. The edges of both neighbours show, which tells that there is more.
Item {
    id: root

    required property PagerScreen screen
    readonly property real peek: 15

    clip: true

    // One dash per page, each at the start of an equal share of the strip.
    IndicatorStrip {
        id: strip

        x: 20
        y: 20
        width: root.width - 2 * x
        height: 4
        count: pager.count
        currentIndex: root.screen.page

        Accessible.role: Accessible.Indicator
        Accessible.name: (strip.currentIndex + 1) + "/" + strip.count
    }

    Pager {
        id: pager

        anchors.fill: parent
        anchors.margins: root.peek
        anchors.topMargin: 30
        anchors.bottomMargin: 0
        displayMarginBeginning: root.peek
        displayMarginEnd: root.peek
        // The page after the next is made between frames, before a swipe needs it.
        cacheBuffer: Math.max(0, pager.width)
        model: root.screen.pageCount
        page: root.screen.page
        onTurned: page => root.screen.page = page

        delegate: Loader {
            id: page

            required property int index

            width: pager.width
            height: pager.height
            Component.onCompleted: page.setSource(root.screen.holdsPresents ? "PresentRenderer.qml" : "ProductRenderer.qml",
                                                  { screen: root.screen, index: page.index })
        }
    }
}
