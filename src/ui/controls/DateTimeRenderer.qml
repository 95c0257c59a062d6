import QtQuick
import Zorvik.Ui

// A row of a spinner list. It is greyed out when `enabledFunction` refuses the number in its title.
Quad {
    id: root

    property string title
    property var enabledFunction
    readonly property bool allowed: !root.enabledFunction || root.enabledFunction.call(null, Math.trunc(Number(root.title)) || 0)

    implicitWidth: Sizes.button_df + 8
    implicitHeight: Sizes.button_df
    styleName: root.allowed ? "" : QuadStyles.renderer_spinner_bg_disabled

    StyledLabel {
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        styleName: root.allowed ? LabelStyles.style_regular_center : LabelStyles.style_regular_gray_center
        text: root.title
        wrapMode: Text.WordWrap
    }
}
