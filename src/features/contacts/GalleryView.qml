pragma ComponentBehavior: Bound

import QtQuick
import Zorvik.Contacts
import Zorvik.Ui

Pager {
    id: root

    required property GalleryPopup presenter

    model: root.presenter.pictures
    page: root.presenter.page
    anyWheel: true
    onTurned: page => root.presenter.page = page

    delegate: GalleryRenderer {
        width: root.width
        height: root.height
        onClicked: root.presenter.hide()
    }
}
