import QtQuick
import Zorvik.Ui

// The guest's consent, with a link to the privacy policy. Give it a width.
Item {
    id: root

    signal linkClicked

    implicitHeight: link.y + link.height

    StyledLabel {
        id: consent

        width: root.width
        styleName: LabelStyles.login_confidence
        textKey: "fragment_policy_check"
    }

    StyledLabel {
        id: link

        y: consent.height + 5
        width: root.width
        styleName: LabelStyles.login_confidence_link
        textKey: "fragment_policy_label"

        Accessible.role: Accessible.Link
        Accessible.onPressAction: root.linkClicked()

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: root.linkClicked()
        }
    }
}
