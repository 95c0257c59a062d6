import Qt.labs.qmlmodels
import Zorvik.Check
import Zorvik.Ui

RowList {
    id: root

    required property ListScreen presenter

    rows: root.presenter.rows

    DelegateChoice { roleValue: "CheckTopRenderer"; ReceiptPiece { paper: AppTheme.texture_check_bg_top } }
    DelegateChoice { roleValue: "CheckProductRenderer"; CheckLineRenderer {} }
    DelegateChoice { roleValue: "CheckModifierRenderer"; CheckLineRenderer { isModifier: true } }
    DelegateChoice { roleValue: "CheckPresentRenderer"; CheckLineRenderer { isInPoints: true } }
    DelegateChoice { roleValue: "CheckPricesRenderer"; CheckPricesRenderer {} }
    DelegateChoice { roleValue: "CheckBottomRenderer"; ReceiptPiece { paper: AppTheme.texture_check_bg_bottom } }
    DelegateChoice { roleValue: "CheckWarningRenderer"; CheckWarningRenderer {} }
    DelegateChoice { roleValue: "CheckPayRenderer"; CheckPayRenderer {} }
    DelegateChoice { roleValue: "CheckChangeRenderer"; CheckChangeRenderer {} }
    DelegateChoice { roleValue: "CheckSpacerRenderer"; ListRow { implicitHeight: 32 } }
    DelegateChoice { roleValue: "ConfidenceRenderer"; ConfidenceRenderer {} }
    DelegateChoice { roleValue: "CheckApplyRenderer"; CheckApplyRenderer {} }
}
