import QtQuick
import Zorvik.Ui

// The body of the menu and of the presents catalogue: the list, or a notice when it has no rows.
LateFill {
    id: root

    required property ListScreen presenter
    default property alias choices: list.choices

    screen: root.presenter
    children: [
        RowList {
            id: list

            anchors.fill: parent
            rows: root.presenter.rows
        },
        EmptyRenderer {
            anchors.fill: parent
            visible: root.presenter.rows.count === 0
            icon: AppTheme.texture_emptyMenu
            title: Tr.texts.of("SCREEN_MENU_MESSAGE_EMPTY")
        }
    ]
}
