import QtQuick
import QtQuick.Templates as T
import Zorvik.Ui

// A one-line text input. Typing leaves a binding on `text` in place. When read-only it is a picker's field: it takes
// no focus and reports taps.
T.TextField {
    id: root

    property string styleName: InputStyles.input_df
    property string promptKey
    property string prompt: root.promptKey ? Tr.texts.of(root.promptKey) : root.phoneMask
    property bool error
    property alias digitsOnly: filter.digitsOnly
    property alias phoneMask: filter.phoneMask
    readonly property controlStyle look: AppTheme.inputStyle(root.styleName)
    readonly property textFormat format: AppTheme.getFontTextFormat(root.look.format)

    signal edited(string text)
    signal clicked

    implicitWidth: 200
    implicitHeight: root.look.height
    leftPadding: root.look.padding
    rightPadding: root.look.padding
    topPadding: root.look.topPadding
    bottomPadding: root.look.bottomPadding
    font: root.format.font
    color: root.format.color
    selectionColor: AppColors.primary
    selectedTextColor: root.format.color
    verticalAlignment: TextInput.AlignVCenter
    inputMethodHints: root.digitsOnly || root.phoneMask ? Qt.ImhDigitsOnly : Qt.ImhNone
    selectByMouse: !root.readOnly
    activeFocusOnTab: !root.readOnly
    autoScroll: root.activeFocus
    clip: root.contentWidth > root.width - root.leftPadding - root.rightPadding
    hoverEnabled: false
    validator: InputFilter {
        id: filter

        // The filter's rewriting counts as an edit too, also when the owner answers an edit by setting the text.
        property bool muted

        // A text that was set before the mask has not passed the filter yet.
        function reformat() {
            if (!filter.phoneMask)
                return;
            const digits = root.text;
            filter.muted = true;
            root.remove(0, root.length);
            root.insert(0, digits);
            filter.muted = false;
        }

        onRulesChanged: filter.reformat()
        Component.onCompleted: filter.reformat()
    }
    onTextEdited: {
        if (!root.activeFocus || filter.muted)
            return;
        filter.muted = true;
        root.edited(root.text);
        filter.muted = false;
    }

    Accessible.name: root.prompt
    Accessible.onPressAction: root.readOnly ? root.clicked() : root.forceActiveFocus()

    background: InputSkin {
        focused: root.activeFocus
        error: root.error
    }

    StyledLabel {
        x: root.leftPadding
        width: root.width - root.leftPadding - root.rightPadding
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: (root.topPadding - root.bottomPadding) / 2
        visible: !root.text && !root.preeditText
        styleName: root.look.promptFormat
        text: root.prompt
        wrapMode: Text.NoWrap
        maximumLineCount: 1

        Accessible.ignored: true
    }

    MouseArea {
        id: tapArea

        anchors.fill: parent
        visible: root.readOnly
        onClicked: {
            // Or the input that was typed in last would get the keyboard back after the picker.
            tapArea.forceActiveFocus();
            root.clicked();
        }
    }
}
