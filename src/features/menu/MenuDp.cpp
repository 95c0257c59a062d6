/*
 * Turns menu sections and products into list rows. A section gives either tiles or product rows,
 * and the product rows are deferred: they hold an id and look the product up when the row is made.
 * `rowOf` does the actual conversion and picks the price label by what kind of product it is.
 */
#include "features/menu/MenuDp.h"

#include "core/Config.h"
#include "core/LocalesManager.h"
#include "core/StringFormatter.h"
#include "domain/catalogue/DataManager.h"
#include "features/choices/ChoiceDp.h"
#include "features/tiles/Tiles.h"

namespace {

bool hasChoices(const MProduct &product)
{
    return product.hasMultiple || product.hasModifiers;
}

QString getDescriptionString(const MProduct &product)
{
    return Config::product_list_hide_desc() ? QString() : ChoiceDp::description(product);
}

QString getPriceString(const MProduct &product)
{
    const CurrenciesManager &currency = CurrenciesManager::shared();
    // This case goes first, so a product with choices shows "from" even when its price is on
    // request. With `priceFrom` 250 and `price` 300 the label names 250; with `priceFrom` 0 it
    // falls back to 300.
    if (hasChoices(product) && Config::isEnabledPriceFrom()) {
        const double lowest = product.priceFrom > 0 ? product.priceFrom : product.price;
        return StringFormatter::replaceFirst(translate("renderer_menu_product_price_from"), Config::pattern_value,
                                             currency.getPriceString(lowest));
    }
    if (product.isComplicated)
        return translate("renderer_menu_product_complicated_button");
    return currency.getPriceString(product.price);
}

QString getOldPriceString(const MProduct &product)
{
    // A product with choices has no single price to compare an old one with. An old price of 0 or
    // less counts as none.
    if (hasChoices(product) || product.oldPrice <= 0)
        return {};
    return CurrenciesManager::shared().getPriceString(product.oldPrice);
}

} // namespace

Rows MenuDp::rows(const MCategory &section)
{
    // Sub-sections win: products of a section that has both are not listed.
    if (!section.categories.isEmpty())
        return Tiles::categories(section.categories);
    Rows rows;
    rows.reserve(section.products.size());
    for (const int id : section.products)
        rows.append(productRow(id));
    return rows;
}

Rows MenuDp::products(const QList<int> &ids)
{
    Rows rows;
    for (const int id : ids) {
        // The check is made now, while the list is built, since a deferred row can no longer be
        // left out.
        if (ProductsManager::shared().hasProduct(id))
            rows.append(productRow(id));
    }
    return rows;
}

Row MenuDp::productRow(int id)
{
    // Captures the id by value, because the row may be made long after the caller's list of ids is
    // gone.
    return Row::deferred([id] { return rowOf(ProductsManager::shared().getProduct(id)); });
}

MenuProductRow MenuDp::rowOf(const MProduct &product)
{
    return {
        .id = product.id,
        .name = ChoiceDp::title(product),
        .description = getDescriptionString(product),
        .hidesDescription = Config::product_list_hide_desc(),
        .picture = ImagesManager::shared().getItem(product.preview).source,
        .priceText = getPriceString(product),
        .oldPriceText = getOldPriceString(product),
    };
}
