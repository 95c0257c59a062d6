#pragma once

#include "ui/lists/RowModel.h"

/// The rows of the pick-up form.
class OrderSelfDp {
public:
    static Rows rows();
};
