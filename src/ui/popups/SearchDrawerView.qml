import QtQuick
import Qt.labs.qmlmodels
import Zorvik.Ui

Quad {
    id: root

    required property SearchDrawer presenter

    styleName: QuadStyles.drawer_bg

    Accessible.role: Accessible.Dialog
    Accessible.name: root.presenter.title

    Shadow {}

    StyledLabel {
        id: title

        width: root.width
        padding: 16
        topPadding: 16 + Sizes.statusbar
        styleName: LabelStyles.drawer_title
        text: root.presenter.title
    }

    StyledInput {
        id: input

        x: 16
        y: title.height + 8
        width: root.width - 32
        focus: true
        promptKey: "DRAWER_SEARCH_INPUT_PROMPT_SEARCH"
        maximumLength: 30
        // A keyboard that composes words would hold the letters back from the filter.
        inputMethodHints: Qt.ImhNoPredictiveText
        onEdited: text => root.presenter.filter(text)
    }

    RowList {
        anchors.top: input.bottom
        anchors.topMargin: 8
        anchors.bottom: parent.bottom
        width: root.width
        rows: root.presenter.rows

        DelegateChoice {
            roleValue: "DefaultDrawerRenderer"

            DefaultDrawerRenderer {}
        }
    }
}
