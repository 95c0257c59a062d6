import Zorvik.Menu
import Zorvik.Ui

MenuProductRenderer {
    operation: Operations.PRESENT
    addIcon: "bonus-currency"
    addGap: 12
}
