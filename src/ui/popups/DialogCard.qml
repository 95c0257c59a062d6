import QtQuick
import Zorvik.Ui

// The view of a popup in the middle of the stage: a title or an icon, a text, further content, and the answers.
// Its children stand in a column under the text, `contentWidth` wide, and scroll with it when they are too tall.
PopupSurface {
    id: root

    required property BasePopup popup
    property string title
    // Shown in place of the title.
    property string icon
    property string text
    /// Whether the text takes its room also when it is empty.
    property bool keepsEmptyText
    property bool hasCloseButton
    property alias labels: buttons.labels
    property alias loneButtonStyleName: buttons.loneButtonStyleName
    // The part of the stage's height that the content may take.
    property real maximumShare: 0.6
    property real sidePadding: 24
    // From either side to the title.
    property real titleInset: 24
    // Below the content, when the card has no answers.
    property real bottomSpace: 24
    readonly property real contentWidth: root.width - 2 * root.sidePadding
    default property alias content: body.content

    signal chosen(int index)

    implicitHeight: body.y + Math.min(body.implicitHeight, root.maximumShare * root.popup.stageHeight) + footer.height

    Accessible.name: root.title

    Column {
        id: header

        x: root.titleInset
        y: 24
        width: root.width - 2 * root.titleInset

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.icon !== ""
            name: root.icon
        }

        StyledLabel {
            width: parent.width
            rightPadding: root.hasCloseButton ? Math.max(0, 48 - root.titleInset) : 0
            visible: root.icon === ""
            styleName: LabelStyles.dialog_title
            text: root.title
        }
    }

    StyledButton {
        x: root.width - width - 8
        anchors.verticalCenter: header.verticalCenter
        visible: root.hasCloseButton
        styleName: AppTheme.style_button_appbar
        iconName: AppTheme.texture_close
        textKey: "dialog_button_close"
        onClicked: root.popup.hide()
    }

    ScrollColumn {
        id: body

        y: header.y + header.height + (header.height > 0 ? 16 : 0)
        width: root.width
        height: footer.y - body.y
        sidePadding: root.sidePadding
        spacing: 16

        StyledLabel {
            x: 24 - root.sidePadding
            width: root.width - 48
            visible: root.keepsEmptyText || root.text !== ""
            styleName: LabelStyles.dialog_text
            text: root.text
        }
    }

    Item {
        id: footer

        y: root.height - footer.height
        width: root.width
        height: buttons.labels.length > 0 ? 16 + buttons.implicitHeight : root.bottomSpace

        StyledButtonGroup {
            id: buttons

            y: 16
            width: parent.width
            onChosen: index => root.chosen(index)
        }
    }
}
