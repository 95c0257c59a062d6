import QtQuick
import Zorvik.Profile
import Zorvik.Ui

ScrollColumn {
    id: root

    required property ProfileInfoScreen presenter

    sidePadding: 16
    verticalPadding: 16

    ContactCard {
        width: parent.width
        contact: root.presenter.contact
        onLogoutClicked: root.presenter.logout()
    }

    Item {
        id: slot

        property real shown: root.presenter.contact.isChanged ? 1 : 0

        width: parent.width
        height: slot.shown * (save.height + 16)
        visible: slot.shown > 0

        Behavior on shown {
            NumberAnimation {
                duration: AppTheme.ms(300)
                easing.type: Easing.OutCubic
            }
        }

        StyledButton {
            id: save

            anchors.right: parent.right
            y: 16 * slot.shown
            textKey: "SCREEN_PROFILE_INFO_BUTTON_SAVE"
            onClicked: root.presenter.contact.save()

            transform: Scale {
                yScale: slot.shown
            }
        }
    }

    RankCard {
        width: parent.width
        visible: root.presenter.rank.hasRank
        rank: root.presenter.rank
    }
}
