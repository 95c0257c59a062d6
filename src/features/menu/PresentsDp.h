#pragma once

#include "ui/lists/RowModel.h"

/// The rows of the presents catalogue, the cheapest first.
class PresentsDp {
public:
    static Rows rows();
};
