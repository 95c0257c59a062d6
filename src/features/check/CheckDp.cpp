/*
 * Lays out the check screen from the state of CurrentCheckManager. The receipt comes first: its
 * top, the products each followed by their modifiers, the presents, the totals and its bottom.
 * Below it stand the warnings, the pay systems and the closing rows. The change row is added for
 * cash alone, so a typed change has no effect with another pay system.
 */
#include "features/check/CheckDp.h"

#include "core/Config.h"
#include "core/LocalesManager.h"
#include "domain/catalogue/CurrenciesManager.h"
#include "domain/order/CurrentCheckManager.h"
#include "features/check/CheckChangeDp.h"
#include "features/check/CheckPayDp.h"
#include "features/check/CheckRows.h"
#include "ui/lists/ConfidenceRow.h"

#include <QLocale>

namespace {

// Overrides the renderer of a row. Without a row it makes a fixed one, so the plain pieces need no
// record types of their own.
Row shownBy(const char *renderer, Row row = CheckFixedRow{})
{
    row.type = renderer;
    return row;
}

QString priceText(double price)
{
    return CurrenciesManager::shared().getPriceString(price);
}

QString titleOf(const MOrderProduct &line)
{
    // The shortest form drops needless zeros: 2.0 gives "2 x ", and 0.5 gives "0.5 x ".
    return QString::number(line.amount, 'f', QLocale::FloatingPointShortest) + " x " + line.name;
}

// The title shows the line's own amount while the prices use units, which for a modifier is a
// larger count when several products are ordered.
CheckLineRow lineRow(const MOrderProduct &line, double units, bool isDiscounted)
{
    return {
        .title = titleOf(line),
        .discountText = isDiscounted ? priceText((line.price - line.dPrice) * units) : QString(),
        .priceText = priceText(line.dPrice * units),
    };
}

void addProduct(Rows &rows, const MOrderProduct &product)
{
    // The product decides for its modifiers too, so under a discounted product even a modifier at
    // its full price gets a discount text.
    const bool isDiscounted = product.price != product.dPrice;
    rows.append(lineRow(product, product.amount, isDiscounted));
    for (const MOrderProduct &modifier : product.modifiers) {
        // A modifier's amount is per product: 2 products with 3 of it each are priced as 6 units,
        // under a title that says 3.
        const double units = modifier.amount * product.amount;
        rows.append(shownBy("CheckModifierRenderer", lineRow(modifier, units, isDiscounted)));
    }
}

Row presentRow(const MOrderProduct &present)
{
    const QString points = CurrenciesManager::shared().getPriceStringWithout(present.dPrice * present.amount);
    return shownBy("CheckPresentRenderer", CheckLineRow{.title = titleOf(present), .priceText = points});
}

QString deliveryText(const MOrderPrices &prices)
{
    // Comes before the test for 0, so a price left to the manager is not shown as free.
    if (prices.deliveryIsSetByManager)
        return translate("screen_check_items_value_price_delivery_set_by_manager");
    return prices.delivery == 0 ? translate("screen_check_items_value_price_delivery_free")
                                : priceText(prices.delivery);
}

CheckPricesRow pricesRow(const CurrentCheckManager &check)
{
    const MOrderPrices &prices = check.prices();
    // A basket of 20, a discount of 3 and a delivery of 5 give a total of 22.
    return {
        .basketText = priceText(prices.basket),
        .discountText = priceText(prices.discount),
        .deliveryText = check.delivery().id == Config::delivery_type_courier ? deliveryText(prices) : QString(),
        // From the numbers as they came: only the text is rounded.
        .totalText = priceText(prices.basket - prices.discount + prices.delivery),
    };
}

} // namespace

Rows CheckDp::rows(const std::optional<QString> &typedChange)
{
    const CurrentCheckManager &check = CurrentCheckManager::shared();
    Rows rows{shownBy("CheckTopRenderer")};
    for (const MOrderProduct &product : check.products())
        addProduct(rows, product);
    for (const MOrderProduct &present : check.presents())
        rows.append(presentRow(present));
    rows.append({pricesRow(check), shownBy("CheckBottomRenderer")});

    for (const MWarning &warning : check.warnings())
        rows.append(CheckWarningRow{warning.description});
    rows.append(CheckPayDp::row());
    if (check.paysystem().id == Config::paysytem_cash)
        rows.append(CheckChangeDp::row(typedChange));
    rows.append({shownBy("CheckSpacerRenderer"), ConfidenceRow{}, shownBy("CheckApplyRenderer")});
    return rows;
}
