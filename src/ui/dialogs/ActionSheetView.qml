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
        styleName: LabelStyles.style_regular_gray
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
                styleName: action.containsPress ? QuadStyles.drawer_bg_selected : ""
            }

            HSep {
                width: parent.width
            }

            StyledLabel {
                id: label

                width: parent.width
                padding: 16
                styleName: root.presenter.isCancel(action.index) ? LabelStyles.style_title_center_gray : LabelStyles.style_title_center
                text: action.modelData
            }
        }
    }
}
