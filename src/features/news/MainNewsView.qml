import Qt.labs.qmlmodels
import Zorvik.News
import Zorvik.Tiles
import Zorvik.Ui

RowList {
    id: root

    required property TabScreen presenter

    rows: root.presenter.rows

    DelegateChoice { roleValue: "MainHomeTitleRenderer"; MainHomeTitleRenderer {} }
    DelegateChoice { roleValue: "MainNewsRenderer"; MainNewsRenderer {} }
    DelegateChoice { roleValue: "MainNewsTimeRenderer"; MainNewsTimeRenderer {} }
}
