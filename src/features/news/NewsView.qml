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
    // The row's own margin is narrower than the page's.
    DelegateChoice { roleValue: "MenuProductRenderer"; MenuProductRenderer { x: 6; width: root.width - 12 } }
}
