import QtQuick
import Zorvik.Product
import Zorvik.Ui

LateFill {
    id: root

    required property PagerScreen presenter

    screen: root.presenter

    // Made once the first page is known, so the pager opens on it without passing others.
    Loader {
        id: pages

        anchors.fill: parent
        active: root.presenter.isBuilt
        Component.onCompleted: pages.setSource("ProductPages.qml", { screen: root.presenter })
    }
}
