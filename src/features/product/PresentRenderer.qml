import QtQuick
import Zorvik.Product

// One page of the present pager: what the present is, over its price in points.
PagerPage {
    id: root

    PresentAddRenderer {
        width: root.barWidth
        record: root.choice.bar
        onAdded: root.choice.add()
    }
}
