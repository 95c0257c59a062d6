import QtQuick
import Zorvik.Contacts
import Zorvik.Ui

AboutRow {
    id: root

    required property aboutWorkRow record
    readonly property bool hasBadge: root.record.badge !== ""

    implicitHeight: (root.hasBadge ? badge.height : Math.max(days.height, times.height)) + 2 * root.inset

    Skin {
        id: badge

        x: root.inset
        y: root.inset
        width: badgeText.contentWidth + 24
        height: badgeText.height + 12
        visible: root.hasBadge
        name: AppTheme.texture_rendererMainAboutWorktime
        tint: AppColors.worktime[root.record.isClosed ? 1 : 0]

        StyledLabel {
            id: badgeText

            anchors.centerIn: parent
            styleName: root.record.isClosed ? LabelStyles.worktime_closed : LabelStyles.worktime_247
            horizontalAlignment: Text.AlignHCenter
            text: root.record.badge
        }
    }

    StyledLabel {
        id: days

        x: root.inset
        y: root.inset
        styleName: LabelStyles.worktime_days
        text: root.record.days
    }

    StyledLabel {
        id: times

        x: days.x + Math.max(64, days.contentWidth + 16)
        y: root.inset
        width: root.width - times.x - root.inset
        styleName: LabelStyles.worktime_times
        text: root.record.times
    }
}
