/*
 * Lists the presents as menu rows whose price label comes from `lPrice` instead of the usual
 * price.
 */
#include "features/menu/PresentsDp.h"

#include "core/LocalesManager.h"
#include "domain/catalogue/CurrenciesManager.h"
#include "domain/catalogue/ProductsManager.h"
#include "features/menu/MenuDp.h"

Rows PresentsDp::rows()
{
    Rows rows;
    for (const MProduct &present : ProductsManager::shared().presents()) {
        MenuProductRow row = MenuDp::rowOf(present);
        row.name = translate(present.name);
        row.priceText = CurrenciesManager::shared().getPriceStringWithout(present.lPrice);
        // `rowOf` may have set an old price in currency, which would not compare with the new
        // label.
        row.oldPriceText.clear();
        rows.append(row);
    }
    return rows;
}
