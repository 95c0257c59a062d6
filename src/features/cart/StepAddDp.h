#pragma once

#include "ui/lists/RowModel.h"

/// The gifts of the step that the cart has reached.
class StepAddDp {
public:
    static Rows rows();
};
