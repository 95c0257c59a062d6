#include "features/menu/MenuDp.h"

#include "core/Config.h"
#include "core/LocalesManager.h"
#include "core/StringFormatter.h"
#include "domain/catalogue/DataManager.h"
#include "domain/catalogue/SettingsManager.h"
#include "features/tiles/Tiles.h"

#include <QRegularExpression>

namespace {

bool hasChoices(const MProduct &product)
{
    return product.hasMultiple || product.hasModifiers;
}

QString getNameString(const MProduct &product)
{
    const SettingsManager &settings = SettingsManager::shared();
    const QString name = translate(product.name);
    const bool isGrouped = product.hasMultiple && settings.isEnabledMultiple && !settings.multipleSplitter.isEmpty();
    return isGrouped ? name.section(settings.multipleSplitter, 0, 0) : name;
}

QString getDescriptionString(const MProduct &product)
{
    if (Config::product_list_hide_desc())
        return {};
    return translate(product.description).remove(Config::menuProductDescriptionStringFilter());
}

QString getPriceString(const MProduct &product)
{
    const CurrenciesManager &currency = CurrenciesManager::shared();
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
    if (hasChoices(product) || product.oldPrice <= 0)
        return {};
    return CurrenciesManager::shared().getPriceString(product.oldPrice);
}

} // namespace

Rows MenuDp::rows(const MCategory &section)
{
    return section.categories.isEmpty() ? products(section.products) : Tiles::categories(section.categories);
}

Rows MenuDp::products(const QList<int> &ids)
{
    Rows rows;
    rows.reserve(ids.size());
    for (const int id : ids) {
        if (ProductsManager::shared().hasProduct(id))
            rows.append(Row::deferred([id] { return rowOf(ProductsManager::shared().getProduct(id)); }));
    }
    return rows;
}

MenuProductRow MenuDp::rowOf(const MProduct &product)
{
    return {
        .id = product.id,
        .name = getNameString(product),
        .description = getDescriptionString(product),
        .picture = ImagesManager::shared().getItem(product.preview).source,
        .priceText = getPriceString(product),
        .oldPriceText = getOldPriceString(product),
    };
}
