import QtQuick
import Zorvik.Tiles
import Zorvik.Ui

ListRow {
    id: root

    required property infoRow record
    property real sideInset: 16
    property real bottomInset: 16
    property bool isOpen: true
    property real openShare: root.isOpen ? 1 : 0

    implicitHeight: header.height + Math.round(root.openShare * (body.height + root.bottomInset))
    clip: root.openShare < 1

    Behavior on openShare {
        NumberAnimation {
            duration: AppTheme.ms(300)
        }
    }

    Quad {
        anchors.fill: parent
        styleName: QuadStyles.menu_product_bg
    }

    MouseArea {
        id: header

        width: root.width
        height: Math.max(44, title.height + 16)
        Accessible.role: Accessible.Button
        Accessible.name: root.record.title
        onClicked: root.isOpen = !root.isOpen

        StyledLabel {
            id: title

            x: root.sideInset
            anchors.verticalCenter: parent.verticalCenter
            width: arrow.x - title.x - 8
            styleName: LabelStyles.style_title
            text: root.record.title
        }

        Icon {
            id: arrow

            x: root.width - root.sideInset - arrow.width
            anchors.verticalCenter: parent.verticalCenter
            name: root.isOpen ? AppTheme.texture_arrowToUp : AppTheme.texture_arrowToBottom
            tint: AppColors.gray
        }
    }

    StyledLabel {
        id: body

        x: root.sideInset
        y: header.height
        width: root.width - 2 * root.sideInset
        visible: root.openShare > 0
        styleName: LabelStyles.style_regular_gray
        text: root.record.text

        transform: Scale {
            yScale: root.openShare
        }
    }
}
