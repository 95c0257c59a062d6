#pragma once

#include "ui/lists/RowModel.h"

class ProductChoice;

/// Makes the rows of the modifiers sheet: the product's whole name over its modifiers.
class ModifiersDp {
public:
    static Rows rows(const ProductChoice &choice);
};
