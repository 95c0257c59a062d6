import QtQuick
import Zorvik.Ui

// A text input of several lines, which scrolls to follow the caret. Typing leaves a binding on `text` in place.
FocusScope {
    id: root

    property alias text: editor.text
    property string promptKey
    property string prompt: root.promptKey ? Tr.texts.of(root.promptKey) : ""
    property bool error
    property int maximumLength: 32767
    readonly property controlStyle look: AppTheme.inputStyle(InputStyles.area_df)
    readonly property textFormat format: AppTheme.getFontTextFormat(root.look.format)

    signal edited(string text)

    implicitWidth: 200
    implicitHeight: root.look.height

    InputSkin {
        anchors.fill: parent
        focused: editor.activeFocus
        error: root.error
    }

    Flickable {
        id: viewport

        function reveal(caret: rect) {
            const lowest = caret.y + caret.height + editor.bottomPadding - viewport.height;
            viewport.contentY = Math.max(0, lowest, Math.min(viewport.contentY, caret.y - editor.topPadding));
        }

        anchors.fill: parent
        anchors.margins: 2
        contentHeight: editor.height
        interactive: viewport.contentHeight > viewport.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        TextEdit {
            id: editor

            // What was just typed or pasted ends at the caret, so that is where an excess is cut off.
            function dropExcess() {
                const excess = editor.length - root.maximumLength;
                const end = editor.cursorPosition >= excess ? editor.cursorPosition : editor.length;
                editor.remove(end - excess, end);
            }

            width: viewport.width
            height: Math.max(editor.implicitHeight, viewport.height)
            // Less the frame's margin.
            leftPadding: root.look.padding - 2
            rightPadding: root.look.padding - 2
            topPadding: root.look.topPadding - 2
            bottomPadding: root.look.bottomPadding - 2
            focus: true
            activeFocusOnTab: true
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            font: root.format.font
            color: root.format.color
            selectionColor: AppColors.primary
            selectedTextColor: root.format.color
            onCursorRectangleChanged: viewport.reveal(editor.cursorRectangle)
            onTextChanged: {
                if (editor.length > root.maximumLength)
                    editor.dropExcess();
                else if (editor.activeFocus)
                    root.edited(editor.text);
            }

            Accessible.role: Accessible.EditableText
            Accessible.name: root.prompt

            StyledLabel {
                anchors.fill: parent
                anchors.leftMargin: editor.leftPadding
                anchors.rightMargin: editor.rightPadding
                anchors.topMargin: editor.topPadding
                anchors.bottomMargin: editor.bottomPadding
                visible: !editor.text && !editor.preeditText
                styleName: root.look.promptFormat
                text: root.prompt

                Accessible.ignored: true
            }
        }
    }
}
