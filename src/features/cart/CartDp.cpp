/*
 * Builds the cart's rows anew on each call from what the managers hold, and keeps nothing between
 * calls. A cart line is first turned into a record with its texts ready, then wrapped in a row
 * whose type picks the renderer. Presents, products and recommendations go through the same
 * record, so they differ in type, price text and the recommendation flag. A group's heading is
 * added only when the group has something to show.
 */
#include "features/cart/CartDp.h"

#include "core/LocalesManager.h"
#include "core/To.h"
#include "domain/account/AuthManager.h"
#include "domain/cart/CartManager.h"
#include "domain/catalogue/CurrenciesManager.h"
#include "domain/catalogue/ImagesManager.h"
#include "domain/catalogue/ProductsManager.h"
#include "domain/catalogue/StepsManager.h"
#include "features/cart/CartRows.h"

namespace {

MProduct productOf(int id)
{
    return ProductsManager::shared().getProduct(id);
}

QString getModifiers(const MCart &line)
{
    QStringList entries;
    for (const MModifier &modifier : line.modifiers)
        entries.append(QString("%1 x %2").arg(modifier.amount).arg(translate(productOf(modifier.id).name)));
    return entries.join(u" · ");
}

/// A line at 0 tells what one unit would cost.
int unitsOf(const MCart &line)
{
    return std::max(1, line.amount);
}

// A present is counted in lPrice, other lines in price, which is rounded after the multiplication.
// At a price of 2.5, an amount of 3 shows 7.5, and an amount of 0 shows 2.5.
QString getPriceText(const MCart &line)
{
    const CurrenciesManager &currency = CurrenciesManager::shared();
    return line.isPresent ? currency.getPriceStringWithout(line.lPrice * unitsOf(line))
                          : currency.getPriceString(To::fixed2(line.price * unitsOf(line)));
}

CartLineRow recordOf(const MCart &line)
{
    const MProduct product = productOf(line.id);
    return {
        .name = translate(product.name),
        .picture = ImagesManager::shared().getItem(product.preview).source,
        .modifiersText = getModifiers(line),
        .priceText = getPriceText(line),
        .amount = line.amount,
        .productId = line.id,
        .modifiersId = line.modifiersId,
        .modifiers = line.modifiers,
    };
}

/// A recommendation shows the product's line without modifiers, or an empty one, at the catalogue price.
CartLineRow recommendationOf(int productId)
{
    const MCart line = CartManager::shared().getItem(productId).value_or(MCart{.id = productId});
    CartLineRow record = recordOf(line);
    // Replaces the text that recordOf took from the line's own price, which a line made from an id
    // alone was never given.
    record.priceText =
        CurrenciesManager::shared().getPriceString(To::fixed2(productOf(productId).price * unitsOf(line)));
    record.isRecommendation = true;
    return record;
}

Row rowOf(const QString &type, const CartLineRow &record)
{
    // Product 12 with the modifiersId "a" gives "12_a", so two choices of one product get
    // different texts.
    Row row(record, QString("%1_%2").arg(record.productId).arg(record.modifiersId));
    row.type = type;
    return row;
}

Row titleRow(const QString &key)
{
    return {CartTitleRow{translate(key)}, key};
}

Rows stepRows()
{
    if (!StepsManager::shared().isEnabled() || !AuthManager::shared().isAuthed())
        return {};
    // A gift already in the cart comes before the invitation, so the two rows never stand
    // together.
    if (const MCart gift = CartManager::shared().getStep(); gift.isStep) {
        const CartLineRow line = recordOf(gift);
        return {CartStepRow{line.name, line.picture, CurrenciesManager::shared().getPriceString(0)}};
    }
    return StepsManager::shared().current().id != 0 ? Rows{CartStepAddRow{}} : Rows();
}

Rows presentRows()
{
    Rows rows;
    for (const MCart &line : CartManager::shared().getProductsList(true))
        rows.append(rowOf(CartDp::CELLID_present, recordOf(line)));
    if (!rows.isEmpty())
        rows.prepend(titleRow("SCREEN_CART_LIST_SUBHEADER_PRESENTS"));
    return rows;
}

Rows productRows(const QList<MCart> &lines)
{
    if (lines.isEmpty())
        return {};
    Rows rows{titleRow("SCREEN_CART_LIST_SUBHEADER_PRODUCTS")};
    for (const MCart &line : lines) {
        // A recommended line is left to recommendationRows, which is given the same list; here it
        // would show twice.
        if (!line.isRecommended)
            rows.append(rowOf(CartLineRow::kType, recordOf(line)));
    }
    return rows;
}

QList<int> recommendedIds(const QList<MCart> &lines)
{
    QList<int> ids;
    const auto collect = [&ids](int id) {
        if (id != 0 && !ids.contains(id))
            ids.append(id);
    };
    for (const MCart &line : lines) {
        if (line.isRecommended)
            collect(line.id);
        // The id is read back from the product that was found, so a recommendation whose lookup
        // gives id 0 is dropped.
        collect(productOf(productOf(line.id).recommendedId).id);
    }
    return ids;
}

Rows recommendationRows(const QList<MCart> &lines)
{
    Rows rows;
    for (const int id : recommendedIds(lines))
        rows.append(rowOf(CartDp::CELLID_rec, recommendationOf(id)));
    if (!rows.isEmpty())
        rows.prepend(titleRow("screen_CartScreen_list_recommended"));
    return rows;
}

} // namespace

Rows CartDp::rows()
{
    // Fetched once, so products and recommendations are split from the same list.
    const QList<MCart> products = CartManager::shared().getProductsList(false);
    return stepRows() + presentRows() + productRows(products) + recommendationRows(products);
}
