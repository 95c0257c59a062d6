/*
 * Pairs a list of product ids with the page to open on.
 */
#include "features/product/ProductDp.h"

#include "domain/catalogue/CategoriesManager.h"

PagerPages ProductDp::pages(const MCategory &section, int tapped)
{
    return around(section.products, tapped);
}

PagerPages ProductDp::around(const QList<int> &productIds, int tapped)
{
    // For ids 4, 7, 4 a tapped 4 opens page 2; an unknown id gives -1, raised to 0.
    return {productIds, static_cast<int>(std::max<qsizetype>(0, productIds.lastIndexOf(tapped)))};
}
