import Qt.labs.qmlmodels
import Zorvik.Menu
import Zorvik.News
import Zorvik.Ui

RowList {
    id: root

    required property ListScreen presenter

    rows: root.presenter.rows

    DelegateChoice { roleValue: "NewsImageRenderer"; NewsImageRenderer {} }
    DelegateChoice { roleValue: "NewsTitleRenderer"; NewsTitleRenderer {} }
    DelegateChoice { roleValue: "NewsDescriptionRenderer"; NewsDescriptionRenderer {} }
    DelegateChoice { roleValue: "MenuProductRenderer"; MenuProductRenderer { margin: 16 } }
}
