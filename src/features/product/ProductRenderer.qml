import QtQuick
import Zorvik.Choices
import Zorvik.Product

// One page of the product pager.
PagerPage {
    id: root

    ProductAddRenderer {
        width: root.barWidth
        record: root.choice.bar
        onAdded: root.choice.add()
    }
}
