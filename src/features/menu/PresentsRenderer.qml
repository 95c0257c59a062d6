import Zorvik.Menu
import Zorvik.Ui

MenuProductRenderer {
    operation: Operations.PRESENT
    addIcon: AppTheme.texture_loyaltyCurrency
    addGap: 12
}
