import QtQuick
import Zorvik.Ui

// An input of a form. Once it holds a text, its caption stands above it, so a filled form still tells what is what.
StyledInput {
    id: root

    property string captionKey
    property string caption: root.captionKey ? Tr.texts.of(root.captionKey) : ""
    readonly property real captionHeight: root.caption ? 20 : 0

    implicitHeight: root.captionHeight + root.look.height
    topInset: root.captionHeight
    topPadding: root.captionHeight
    prompt: root.phoneMask || root.caption

    Accessible.name: root.caption

    StyledLabel {
        x: root.leftPadding
        y: root.captionHeight - height - 2
        width: root.width - root.leftPadding
        opacity: root.text || root.prompt !== root.caption ? 1 : 0
        styleName: LabelStyles.style_caption_gray
        text: root.caption
        maximumLineCount: 1

        Accessible.ignored: true

        Behavior on opacity {
            NumberAnimation {
                duration: AppTheme.ms(150)
            }
        }
    }
}
