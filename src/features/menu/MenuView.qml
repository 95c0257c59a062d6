import Qt.labs.qmlmodels
import Zorvik.Menu
import Zorvik.Tiles
import Zorvik.Ui

MenuList {
    DelegateChoice { roleValue: "MenuProductRenderer"; MenuProductRenderer { operation: Operations.PRODUCT } }
    DelegateChoice { roleValue: "MainHomeCategoryRenderer"; MainHomeCategoryRenderer {} }
    DelegateChoice { roleValue: "MainHomeCategoriesRenderer"; MainHomeCategoriesRenderer {} }
}
