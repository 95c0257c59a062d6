import Qt.labs.qmlmodels
import Zorvik.Loyalty
import Zorvik.Tiles
import Zorvik.Ui

RowList {
    id: root

    required property TabScreen presenter

    rows: root.presenter.rows

    DelegateChoice { roleValue: "MainLoyaltyLoyaltyRenderer"; MainLoyaltyLoyaltyRenderer {} }
    DelegateChoice { roleValue: "MainHomeTitleRenderer"; MainHomeTitleRenderer {} }
    DelegateChoice { roleValue: "MainLoyaltyShareRenderer"; MainLoyaltyShareRenderer {} }
    DelegateChoice { roleValue: "MainLoyaltyInfoRenderer"; MainLoyaltyInfoRenderer {} }
    DelegateChoice { roleValue: "MainLoyaltyHistoryRenderer"; MainLoyaltyHistoryRenderer {} }
}
