#pragma once

#include "features/choices/ChoiceDp.h"
#include "features/choices/PageRows.h"
#include "ui/lists/RowModel.h"

class ProductChoice;

/// Makes the rows and the price of the variant sheet.
class MultipleDp {
public:
    static constexpr auto CELLID_title = "MultipleTitleRenderer";
    /// The values row of the product page, under a type of the sheet's own.
    static constexpr auto CELLID_values = "ProductScreenValuesRenderer";
    /// The heights that the sheet counts for its rows.
    static constexpr int HCell_title = 60;
    static constexpr int HCell_text = 34;
    static constexpr int HCell_select = 50;
    static constexpr int HCell_values = 68;

    static Rows rows(const ProductChoice &choice);
    /// The chosen variant as the catalogue holds it: its modifiers are asked for on the next sheet.
    static ProductAddRow addRow(const ProductChoice &choice);
    /// The counted height of the list on a stage of `stageHeight`, and whether it scrolls.
    static ListSize updateListSize(const ProductChoice &choice, double stageHeight);
};
