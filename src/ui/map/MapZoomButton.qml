import QtQuick
import Zorvik.Ui

StyledButton {
    width: Sizes.button_df
    horizontalPadding: 0
    showsLabel: false
}
