import QtQuick
import QtQuick.Templates as T
import Zorvik.Ui

// A button, a toggle or a tab. A toggle shows `selected` and leaves changing it to its owner. In a style without a
// label the text is only the accessible name.
T.AbstractButton {
    id: root

    property string styleName: AppTheme.style_button_primary
    property string textKey
    // For a button that shows no text: its name for a screen reader, where the translations have none.
    property string accessibleName
    property bool selected
    property alias iconName: glyph.name
    property alias iconTint: glyph.tint
    property alias iconSize: glyph.size
    property alias iconScale: glyph.scale
    // How far the icon is drawn above the middle.
    property real iconRaise
    property bool showsLabel: root.look.format !== ""
    // Whether its first skin fades in, as a tab's does when the bar is made.
    property bool fadesInAtFirst
    // A released toggle keeps the look that it had while pressed for a moment, so that a tap that selects it fades
    // once, straight to the selected look.
    property bool holdsPress
    property string heldTexture
    readonly property controlStyle look: AppTheme.buttonStyle(root.styleName)
    readonly property real iconRoom: glyph.name ? glyph.width + (label.text ? root.spacing : 0) : 0
    // A wrapping text's implicit width runs its lines together, so a label of several lines is measured line by line.
    readonly property real labelWidth: label.text.includes("\n")
        ? Math.max(...label.text.split("\n").map(line => metrics.advanceWidth(line)))
        : label.implicitWidth

    implicitWidth: Math.max(root.look.width, root.iconRoom + Math.ceil(root.labelWidth) + root.leftPadding + root.rightPadding)
    implicitHeight: Math.max(root.look.height, label.height + root.topPadding + root.bottomPadding)
    horizontalPadding: root.look.padding
    topPadding: root.look.topPadding
    bottomPadding: root.look.bottomPadding
    spacing: 8
    text: root.textKey ? Tr.texts.of(root.textKey) : ""
    hoverEnabled: false
    focusPolicy: Qt.TabFocus

    Accessible.role: Accessible.Button
    Accessible.name: root.accessibleName || root.text
    Accessible.checked: root.selected

    onDownChanged: {
        root.holdsPress = !root.down && root.look.isToggle;
        if (root.holdsPress) {
            root.heldTexture = root.look.textureFor(root.enabled, true, root.selected);
            hold.restart();
        } else {
            hold.stop();
        }
    }

    Timer {
        id: hold

        interval: AppTheme.ms(50)
        onTriggered: root.holdsPress = false
    }

    background: FadeImageSkin {
        name: root.holdsPress ? root.heldTexture : root.look.textureFor(root.enabled, root.down || root.visualFocus, root.selected)
        fadesOutEarly: root.look.fadesOutEarly
        fadesInAtFirst: root.fadesInAtFirst
        restingTexture: root.look.isToggle ? root.look.textureFor(root.enabled, false, false) : ""
        tint: root.look.colorFor(root.enabled, root.down || root.visualFocus, root.selected)
        tweenColorChange: root.look.tweensColor
    }

    Icon {
        id: glyph

        x: Math.round(root.leftPadding + (root.availableWidth - root.iconRoom - (label.text ? label.contentWidth : 0)) / 2)
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: -root.iconRaise
        tint: root.look.iconTint
    }

    FontMetrics {
        id: metrics

        font: label.font
    }

    StyledLabel {
        id: label

        x: root.leftPadding + root.iconRoom
        width: root.availableWidth - root.iconRoom
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: -root.look.labelRaise
        styleName: root.look.formatFor(root.selected)
        text: root.showsLabel ? root.text : ""
        horizontalAlignment: Text.AlignHCenter
        // A wrapping label takes every line that it needs, as a plain label does.
        maximumLineCount: root.look.wraps ? 2147483647 : 1
        wrapMode: root.look.wraps ? Text.Wrap : Text.NoWrap

        Accessible.ignored: true
    }
}
