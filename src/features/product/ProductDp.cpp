#include "features/product/ProductDp.h"

#include "domain/catalogue/CategoriesManager.h"
#include "domain/catalogue/ProductsManager.h"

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
    // An id that the catalogue lacks would give a page without a name at price 0, which could be put into the cart.
    productIds.removeIf([](int id) { return !ProductsManager::shared().hasProduct(id); });
    return {productIds, static_cast<int>(std::max<qsizetype>(0, productIds.lastIndexOf(tapped)))};
}
