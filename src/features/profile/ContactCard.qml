import QtQuick
import Zorvik.Profile
import Zorvik.Ui

Card {
    id: root

    required property ProfileInfoFragment contact

    signal logoutClicked

    implicitHeight: lines.height + 32
    styleName: QuadStyles.menu_product_bg

    Column {
        id: lines

        x: 16
        y: 16
        width: root.width - 32
        spacing: 8

        Item {
            width: parent.width
            height: logout.height

            StyledLabel {
                anchors.verticalCenter: parent.verticalCenter
                width: logout.x - 8
                styleName: LabelStyles.fragment_title
                textKey: "fragment_profile_info_title"
            }

            StyledButton {
                id: logout

                anchors.right: parent.right
                textKey: "FRAGMENT_PROFILE_INFO_PANEL_BUTTON_LOGOUT"
                onClicked: root.logoutClicked()
            }
        }

        ContactInput {
            iconName: AppTheme.texture_profilePerson
            promptKey: "FRAGMENT_PROFILE_INFO_PANEL_INPUT_PROMPT_NAME"
            text: root.contact.name
            onEdited: text => root.contact.editName(text)
        }

        ContactInput {
            iconName: AppTheme.texture_profilePhone
            promptKey: "FRAGMENT_PROFILE_INFO_PANEL_INPUT_PROMPT_PHONE"
            text: root.contact.phone
            readOnly: true
        }

        ContactInput {
            iconName: AppTheme.texture_profileCalendar
            promptKey: "FRAGMENT_PROFILE_INFO_PANEL_INPUT_PROMPT_DATE"
            text: root.contact.birthday
            readOnly: true
            onClicked: root.contact.pickBirthday()
        }

        ContactInput {
            iconName: AppTheme.texture_profileCode
            promptKey: "fragment_profile_info_panel_input_prompt_code"
            text: root.contact.code
            readOnly: true
        }
    }
}
