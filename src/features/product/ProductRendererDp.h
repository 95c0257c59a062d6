#pragma once

#include "ui/lists/RowModel.h"

class ProductChoice;

/// Makes the rows of a page. The picture, the name and the description are those of the paged product; the modifiers
/// and the nutrition values follow the chosen variant.
class ProductRendererDp {
public:
    static Rows rows(const ProductChoice &choice);
};
