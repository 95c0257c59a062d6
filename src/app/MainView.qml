import QtQuick
import Zorvik.App
import Zorvik.Ui

Item {
    id: root

    required property Main presenter

    Skin {
        anchors.fill: parent
        name: "background"
    }

    NavigatorView {
        anchors.fill: parent
        focus: true
        navigator: root.presenter.navigator
    }

    PopupLayerView {
        anchors.fill: parent
        popups: root.presenter.popups
    }
}
