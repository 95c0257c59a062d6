import QtQuick
import Zorvik.Ui

PopupSurface {
    id: root

    required property BusyPopup presenter

    implicitHeight: Math.max(80, caption.height)

    Accessible.name: root.presenter.caption

    Shadow {}

    Spinner {
        x: 24
        anchors.verticalCenter: parent.verticalCenter
    }

    StyledLabel {
        id: caption

        x: 56
        width: root.width - caption.x
        anchors.verticalCenter: parent.verticalCenter
        padding: 24
        styleName: LabelStyles.style_loader
        text: root.presenter.caption
    }
}
