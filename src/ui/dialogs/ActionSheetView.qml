pragma ComponentBehavior: Bound

import QtQuick
import Zorvik.Ui

BottomSheet {
    id: root

    required property ActionDialog presenter

    popup: root.presenter
    title: root.presenter.title

    StyledLabel {
        width: root.contentWidth
        padding: 24
        topPadding: 0
        bottomPadding: 16
        visible: root.presenter.message !== ""
        styleName: "style-regular-gray"
        text: root.presenter.message
    }

    Repeater {
        model: root.presenter.labels

        MouseArea {
            id: action

            required property int index
            required property string modelData

            width: root.contentWidth
            height: label.height
            onClicked: root.presenter.press(action.index)

            Accessible.role: Accessible.Button
            Accessible.name: action.modelData
            Accessible.onPressAction: root.presenter.press(action.index)

            Quad {
                anchors.fill: parent
                styleName: action.containsPress ? "drawer.bg.selected" : ""
            }

            HSep {
                width: parent.width
            }

            StyledLabel {
                id: label

                width: parent.width
                padding: 16
                styleName: root.presenter.isCancel(action.index) ? "style-title-center-gray" : "style-title-center"
                text: action.modelData
            }
        }
    }
}
