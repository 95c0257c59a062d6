import Qt.labs.qmlmodels
import QtQuick
import Zorvik.Choices
import Zorvik.Ui

// The rows that describe a product and offer its variants and modifiers.
RowList {
    DelegateChoice { roleValue: "ProductImageRenderer"; ProductImageRenderer {} }
    DelegateChoice { roleValue: "ProductTitleRenderer"; ProductTitleRenderer {} }
    DelegateChoice { roleValue: "MultipleTextRenderer"; MultipleTextRenderer {} }
    DelegateChoice { roleValue: "MultipleSelectRenderer"; MultipleSelectRenderer {} }
    DelegateChoice { roleValue: "ModifierGroupRenderer"; ModifierGroupRenderer {} }
    DelegateChoice { roleValue: "ModifierRenderer"; ModifierSimpleCheckRenderer {} }
    DelegateChoice { roleValue: "ProductDescriptionRenderer"; ProductDescriptionRenderer {} }
    DelegateChoice { roleValue: "ProductValuesRenderer"; ProductValuesRenderer {} }
}
