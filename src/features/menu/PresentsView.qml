import Qt.labs.qmlmodels
import Zorvik.Menu

MenuList {
    DelegateChoice { PresentsRenderer {} }
}
