/*
 * Collects the ids of the presents in the manager's order and lets ProductDp::around find the
 * tapped one.
 */
#include "features/product/PresentDp.h"

#include "domain/catalogue/ProductsManager.h"

PagerPages PresentDp::pages(int tapped)
{
    QList<int> ids;
    for (const MProduct &present : ProductsManager::shared().presents())
        ids.append(present.id);
    return ProductDp::around(ids, tapped);
}
