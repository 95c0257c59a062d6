import QtQuick
import Zorvik.Ui

// The view of a popup that rises from the bottom edge. Its children stand in a column, `contentWidth` wide, and scroll
// when the sheet has reached its greatest height. The title and the `footer` items stay in sight.
Item {
    id: root

    required property BasePopup popup
    property string title
    // The part of the stage's height that the sheet may take.
    property real maximumShare: 0.85
    property alias sidePadding: body.sidePadding
    property alias spacing: body.spacing
    readonly property real contentWidth: root.width - 2 * root.sidePadding
    default property alias content: body.content
    property alias footer: bottom.data

    implicitHeight: Math.min(body.y + body.implicitHeight + bottom.height + Sizes.bottom,
                             Math.round(root.maximumShare * root.popup.stageHeight))

    Accessible.role: Accessible.Dialog
    Accessible.name: root.title

    Quad {
        anchors.fill: parent
        styleName: QuadStyles.popup_bg
    }

    StyledLabel {
        id: heading

        width: root.width
        padding: 24
        topPadding: 20
        bottomPadding: 16
        visible: root.title !== ""
        styleName: LabelStyles.dialog_title
        text: root.title
    }

    ScrollColumn {
        id: body

        y: root.title === "" ? 16 : heading.height
        width: root.width
        height: bottom.y - body.y
    }

    Column {
        id: bottom

        y: root.height - Sizes.bottom - bottom.height
        width: root.width
    }
}
