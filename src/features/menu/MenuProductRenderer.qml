import QtQuick
import Zorvik.Menu
import Zorvik.Ui

// A product in a list. What a tap beside the add button asks for is up to the list, through `operation`.
ListRow {
    id: root

    required property menuProductRow record
    property alias addIcon: add.iconName
    property alias addGap: add.spacing
    property real margin: 10
    readonly property real columnX: root.margin + 146
    readonly property real columnWidth: root.width - root.columnX - root.margin
    readonly property real columnHeight: name.height + (description.visible ? description.height + 4 : 10)

    implicitHeight: Math.max(104, root.columnHeight + 67)

    Accessible.role: Accessible.ListItem
    Accessible.name: name.text

    Picture {
        x: root.margin
        y: 8
        width: 136
        height: Math.min(width, root.height - 16)
        radius: 8
        source: root.record.picture
        deferred: root.isScrolling
    }

    StyledLabel {
        id: name

        x: root.columnX
        y: 6
        width: root.columnWidth
        styleName: LabelStyles.renderer_MenuScreenProductRenderer_title
        text: root.record.name
        maximumLineCount: 6
    }

    StyledLabel {
        id: description

        x: root.columnX
        y: name.y + name.height + 4
        width: root.columnWidth
        visible: description.text !== ""
        styleName: LabelStyles.renderer_MenuScreenProductRenderer_desc
        text: root.record.description
        maximumLineCount: root.record.descriptionLines
    }

    StyledButton {
        id: add

        x: root.columnX
        y: name.y + root.columnHeight + 12
        width: Math.min(add.implicitWidth, root.columnWidth)
        styleName: AppTheme.style_button_menu_add
        text: root.record.priceText
        spacing: 0
        iconSize: 18
        iconTint: AppTheme.getFontColor(add.styleName)
        onClicked: root.send(Operations.ADD, undefined)

        Accessible.description: name.text
    }

    Pill {
        id: oldPrice

        x: add.x + add.width + 16
        anchors.verticalCenter: add.verticalCenter
        width: Math.min(oldPrice.implicitWidth, root.width - oldPrice.x)
        visible: oldPrice.text !== ""
        styleName: LabelStyles.renderer_MenuScreenProductRenderer_old
        text: root.record.oldPriceText
        maximumLineCount: 1

        StrikeLine {
            label: oldPrice
        }
    }
}
