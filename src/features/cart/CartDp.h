#pragma once

#include "ui/lists/RowModel.h"

/// The rows of the cart: the step gift, the presents, the products and the recommendations.
class CartDp {
public:
    static Rows rows();
};
