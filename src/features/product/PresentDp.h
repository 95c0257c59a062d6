#pragma once

#include "features/product/ProductDp.h"

/// The pages of the present pager: every present, the cheapest first, opened at the tapped one.
class PresentDp {
public:
    static PagerPages pages(int tapped);
};
