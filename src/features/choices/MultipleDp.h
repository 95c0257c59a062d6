#pragma once

#include "features/choices/PageRows.h"
#include "ui/lists/RowModel.h"

class ProductChoice;

/// Makes the rows and the price of the variant sheet.
class MultipleDp {
public:
    static Rows rows(const ProductChoice &choice);
    /// The chosen variant as the catalogue holds it: its modifiers are asked for on the next sheet.
    static ProductAddRow addRow(const ProductChoice &choice);
};
