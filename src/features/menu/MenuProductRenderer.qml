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
    readonly property real columnHeight: name.height + (root.record.hidesDescription ? 10 : descriptionGroup.height)

    implicitHeight: Math.max(104, root.columnHeight + 67)

    Accessible.role: Accessible.ListItem
    Accessible.name: name.text

    Picture {
        x: root.margin
        y: 8
        width: 136
        height: Math.min(width, root.height - 16)
        source: root.record.picture
        fallback: root.record.picture !== "" ? AppTheme.texture_default : ""
        deferred: root.isScrolling
    }

    StyledLabel {
        id: name

        x: root.columnX
        y: 3
        width: root.columnWidth
        styleName: LabelStyles.renderer_MenuScreenProductRenderer_title
        text: root.record.name
    }

    // A long description is cut off where the lines run out of room, without an ellipsis.
    Item {
        id: descriptionGroup

        x: root.columnX
        y: name.y + name.height
        width: root.columnWidth
        height: Math.min(description.height, root.record.descriptionHeight)
        visible: !root.record.hidesDescription
        clip: true

        StyledLabel {
            id: description

            width: parent.width
            styleName: LabelStyles.renderer_MenuScreenProductRenderer_desc
            text: root.record.description
        }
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

    OldPrice {
        id: oldPrice

        x: add.x + add.width + 16
        anchors.verticalCenter: add.verticalCenter
        width: Math.min(oldPrice.implicitWidth, root.width - oldPrice.x)
        visible: oldPrice.text !== ""
        styleName: LabelStyles.renderer_MenuScreenProductRenderer_old
        text: root.record.oldPriceText
        strikeOffset: 3
    }
}
