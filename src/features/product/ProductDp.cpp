#include "features/product/ProductDp.h"

#include "domain/catalogue/CategoriesManager.h"

PagerPages ProductDp::pages(const MCategory &section, int tapped)
{
    return around(section.products, tapped);
}

PagerPages ProductDp::around(QList<int> productIds, int tapped)
{
    // A product that is linked from elsewhere, such as a news page, may stand in no section's list; the guest still
    // wants to see the product that was tapped.
    if (!productIds.contains(tapped))
        productIds = {tapped};
    return {productIds, static_cast<int>(std::max<qsizetype>(0, productIds.lastIndexOf(tapped)))};
}
