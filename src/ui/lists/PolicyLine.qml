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
        opacity: target.containsPress ? 0.5 : 1

        Accessible.role: Accessible.Link
        Accessible.onPressAction: root.linkClicked()

        // One small line is too thin for a finger.
        MouseArea {
            id: target

            anchors.fill: parent
            anchors.topMargin: -10
            anchors.bottomMargin: -10
            cursorShape: Qt.PointingHandCursor
            onClicked: root.linkClicked()
        }
    }
}
