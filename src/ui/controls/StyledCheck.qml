import QtQuick
import QtQuick.Templates as T
import Zorvik.Ui

// A check box or a radio button. It shows `selected` and leaves changing it to its owner.
T.AbstractButton {
    id: root

    property string styleName: LabelStyles.style_check
    property string textKey
    property bool selected
    // Off for a mere mark in a row that takes the taps itself.
    property bool interactive: true
    readonly property controlStyle look: AppTheme.checkStyle(root.styleName)

    implicitWidth: label.x + Math.ceil(label.implicitWidth) + root.rightPadding
    implicitHeight: Math.max(box.height, label.height) + root.topPadding + root.bottomPadding
    spacing: 8
    text: root.textKey ? Tr.texts.of(root.textKey) : ""
    hoverEnabled: false
    focusPolicy: root.interactive ? Qt.TabFocus : Qt.NoFocus
    containmentMask: root.interactive ? null : nowhere

    Accessible.role: root.styleName.endsWith("radio") ? Accessible.RadioButton : Accessible.CheckBox
    Accessible.name: root.text
    Accessible.checked: root.selected

    Item {
        id: nowhere
    }

    FadeImageSkin {
        id: box

        x: root.leftPadding
        anchors.verticalCenter: parent.verticalCenter
        name: root.look.textureFor(root.enabled, root.down || root.visualFocus, root.selected)
        restingTexture: root.look.textureFor(root.enabled, false, false)
        fadesOutEarly: true
        tint: root.look.colorFor(root.enabled, root.down || root.visualFocus, root.selected)
        tweenColorChange: root.look.tweensColor
    }

    StyledLabel {
        id: label

        x: box.x + box.width + (label.text ? root.spacing : 0)
        width: root.width - label.x - root.rightPadding
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: -root.look.labelRaise
        styleName: root.look.format
        text: root.look.format ? root.text : ""

        Accessible.ignored: true
    }
}
