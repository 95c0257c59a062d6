import QtQuick
import Zorvik.Profile
import Zorvik.Ui

Column {
    id: root

    required property ProfileRankFragment rank

    topPadding: 24
    spacing: 8

    StyledLabel {
        width: root.width
        styleName: LabelStyles.fragment_out_title
        textKey: "FRAGMENT_PROFILE_RANK_TITLE"
    }

    Card {
        width: root.width
        height: lines.height + 32

        Column {
            id: lines

            x: 16
            y: 16
            width: root.width - 32
            spacing: 12

            RankLine {
                iconName: AppTheme.texture_profileRankName
                text: root.rank.name
            }

            RankLine {
                iconName: AppTheme.texture_profileRankDiscount
                text: root.rank.discount
            }

            RankLine {
                iconName: AppTheme.texture_profileRankTime
                text: root.rank.timeLeft
            }
        }
    }
}
