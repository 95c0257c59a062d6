import QtQuick
import Zorvik.Start
import Zorvik.Ui

Item {
    id: root

    required property LoadScreen presenter

    ZoomedPicture {
        anchors.fill: parent
        name: AppTheme.splashBitmap
    }

    Icon {
        anchors.right: parent.right
        anchors.rightMargin: 8
        y: 8
        size: 40
        name: AppTheme.texture_splash_age
        tint: AppColors.black
    }

    Column {
        anchors.bottom: parent.bottom
        // Clear of the toasts that come with a failure.
        anchors.bottomMargin: 128 + Sizes.bottom
        width: root.width
        spacing: 16

        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 36
            height: 36

            Spinner {
                visible: root.presenter.isLoading
                size: 36
            }

            Icon {
                visible: !root.presenter.isLoading
                size: 36
                name: AppTheme.texture_loadError
                tint: AppColors.primary
            }
        }

        StyledLabel {
            x: 32
            width: root.width - 64
            height: Math.max(42, implicitHeight)
            styleName: LabelStyles.style_title_center
            textKey: root.presenter.messageKey
        }

        StyledButton {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.presenter.canRepeat
            textKey: "SCREEN_LOAD_BUTTON_REPEAT"
            onClicked: root.presenter.repeat()
        }
    }
}
