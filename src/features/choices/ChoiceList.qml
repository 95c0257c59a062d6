import Qt.labs.qmlmodels
import QtQuick
import Zorvik.Choices
import Zorvik.Ui

// The rows that describe a product and offer its variants and modifiers.
RowList {
    DelegateChoice { roleValue: "ProductImageRenderer"; ProductImageRenderer {} }
    DelegateChoice { roleValue: "ProductTitleRenderer"; ProductTitleRenderer {} }
    DelegateChoice { roleValue: "ModifiersTitleRenderer"; ModifiersTitleRenderer {} }
    DelegateChoice { roleValue: "MultipleTitleRenderer"; MultipleTitleRenderer {} }
    DelegateChoice { roleValue: "MultipleTextRenderer"; MultipleTextRenderer {} }
    DelegateChoice { roleValue: "MultipleSelectRenderer"; MultipleSelectRenderer {} }
    DelegateChoice { roleValue: "ModifierGroupRenderer"; ModifierGroupRenderer {} }
    DelegateChoice { roleValue: "ModifierSimpleRadioRenderer"; ModifierSimpleRadioRenderer {} }
    DelegateChoice { roleValue: "ModifierSimpleCheckRenderer"; ModifierSimpleCheckRenderer {} }
    DelegateChoice { roleValue: "ProductDescriptionRenderer"; ProductDescriptionRenderer {} }
    DelegateChoice { roleValue: "ProductValuesRenderer"; ProductValuesRenderer {} }
    DelegateChoice { roleValue: "ProductScreenValuesRenderer"; ProductValuesRenderer {} }
    DelegateChoice { roleValue: "ProductPropertiesRenderer"; ProductPropertiesRenderer {} }
}
