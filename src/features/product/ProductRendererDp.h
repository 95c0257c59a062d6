#pragma once

#include "features/choices/PageRows.h"
#include "ui/lists/RowModel.h"

class ProductChoice;

/// Makes the rows of a page. The picture, the name and the description are those of the paged product; the modifiers
/// and the nutrition values follow the chosen variant.
class ProductRendererDp {
public:
    static Rows rows(const ProductChoice &choice);
    /// What the cart will ask for one unit of the choice.
    static ProductAddRow addRow(const ProductChoice &choice);
};
