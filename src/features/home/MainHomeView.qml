import Qt.labs.qmlmodels
import Zorvik.Home
import Zorvik.Tiles
import Zorvik.Ui

RowList {
    id: root

    required property TabScreen presenter

    rows: root.presenter.rows

    DelegateChoice { roleValue: "MainHomeTitleRenderer"; MainHomeTitleRenderer {} }
    DelegateChoice { roleValue: "MainHomeSpacerRenderer"; MainHomeSpacerRenderer {} }
    DelegateChoice { roleValue: "MainHomeRenderer"; MainHomeRenderer {} }
    DelegateChoice { roleValue: "MainHomeLoyaltyRenderer"; MainHomeLoyaltyRenderer {} }
    DelegateChoice { roleValue: "MainHomeCategoryRenderer"; MainHomeCategoryRenderer {} }
    DelegateChoice { roleValue: "MainHomeCategoriesRenderer"; MainHomeCategoriesRenderer {} }
    DelegateChoice { roleValue: "MainHomeNewsRenderer"; MainHomeNewsRenderer {} }
}
