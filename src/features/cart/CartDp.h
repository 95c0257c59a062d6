#pragma once

#include "ui/lists/RowModel.h"

/// The rows of the cart: the step gift, the presents, the products and the recommendations.
class CartDp {
public:
    /// The lines of presents and the recommendations share the record of the product lines.
    static constexpr auto CELLID_present = "CartPresentRenderer";
    static constexpr auto CELLID_rec = "CartRecRenderer";

    static Rows rows();
};
