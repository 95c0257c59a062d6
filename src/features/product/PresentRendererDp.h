#pragma once

#include "features/choices/PageRows.h"
#include "ui/lists/RowModel.h"

struct MProduct;

/// Makes the rows and the price of a present's page.
class PresentRendererDp {
public:
    static Rows rows(const MProduct &present);
    /// In points, without a currency.
    static ProductAddRow addRow(const MProduct &present);
};
