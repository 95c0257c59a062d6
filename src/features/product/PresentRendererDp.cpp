/*
 * Builds a present's page from the present alone: picture, title and description, then the
 * nutrition values if there are any, and separately the price for the bar.
 */
#include "features/product/PresentRendererDp.h"

#include "domain/catalogue/CurrenciesManager.h"
#include "domain/catalogue/MProduct.h"
#include "features/choices/ChoiceDp.h"

Rows PresentRendererDp::rows(const MProduct &present)
{
    Rows rows{ChoiceDp::imageRow(present), ProductTitleRow{ChoiceDp::title(present)},
              ProductDescriptionRow{ChoiceDp::description(present)}};
    // One positive value is enough for the row; with all four at zero it is left out.
    if (present.weight > 0 || present.carbs > 0 || present.fats > 0 || present.fibers > 0)
        rows.append(ChoiceDp::valuesRow(present));
    return rows;
}

ProductAddRow PresentRendererDp::addRow(const MProduct &present)
{
    return {.priceText = CurrenciesManager::shared().getPriceStringWithout(present.lPrice)};
}
