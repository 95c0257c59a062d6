#include "features/product/ProductDp.h"

#include "domain/catalogue/CategoriesManager.h"

PagerPages ProductDp::pages(const MCategory &section, int tapped)
{
    return around(section.products, tapped);
}

PagerPages ProductDp::around(QList<int> productIds, int tapped)
{
    // Opening on the first page would show another product than the one tapped, and its Add would order that one.
    if (!productIds.isEmpty() && !productIds.contains(tapped))
        productIds = {tapped};
    return {productIds, static_cast<int>(std::max<qsizetype>(0, productIds.lastIndexOf(tapped)))};
}
