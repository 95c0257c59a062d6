/*
 * Turns menu taps into screens, popups and cart lines. Adding a product runs as a chain: a variant
 * popup if needed, then the call-back form or the modifiers popup, and at last the cart. Each
 * popup hands its result to the next step through an "APPLY" report, so nothing is added when the
 * guest closes it without applying.
 */
#include "features/menu/MenuHandler.h"

#include "api/ApiRequests.h"
#include "core/LocalesManager.h"
#include "core/StringFormatter.h"
#include "domain/cart/CartManager.h"
#include "domain/catalogue/ModifiersManager.h"
#include "domain/catalogue/ProductsManager.h"
#include "features/choices/ModifiersPopup.h"
#include "features/choices/MultiplePopup.h"
#include "features/menu/ComplicatedProductPopup.h"
#include "features/menu/MenuProductRow.h"
#include "ui/popups/PopupLayer.h"

namespace {

// Runs the action for each "APPLY" of the popup and passes over its other reports. The connection
// has the popup as its only object and ends with it, so an action must not capture references to
// the caller's locals.
template <typename Action>
void onApply(BasePopup *popup, Action action)
{
    QObject::connect(popup, &Presenter::reported, [action](const CustomEvent &event) {
        if (event.operation == Operations::APPLY)
            action(event);
    });
}

void sendPriceRequest(const CustomEvent &event)
{
    // The item and the value must hold exactly these types, as `ComplicatedProductPopup::submit`
    // packs them; another type would give an empty product or contact.
    const auto product = event.item.value<MProduct>();
    const auto contact = event.value.value<ComplicatedProductPopup::Contact>();
    const QString title = translate("alert_title_feedback_price");
    ApiRequests::sendRecall({
        .phone = StringFormatter::getNumberString(contact.phone),
        .name = contact.name,
        .title = title,
        .text = QStringList{title, QString::number(product.id), translate(product.name)}.join(' '),
    });
}

void askForModifiers(const MProduct &product, int amount)
{
    onApply(PopupLayer::open<ModifiersPopup>(product, amount), [](const CustomEvent &event) {
        const auto chosen = event.item.value<MProduct>();
        CartManager::shared().add(chosen, ModifiersManager::getAddedModifiers(chosen.modifiers), 1);
    });
}

void askForCallBack(const MProduct &product)
{
    onApply(PopupLayer::open<ComplicatedProductPopup>(product), sendPriceRequest);
}

/// The steps of the chain that a product and a chosen variant have in common.
void addSingle(const MProduct &product, int amount)
{
    // Comes before the modifiers, since a product whose price is on request does not go into the
    // cart by this way, whatever modifiers it has.
    if (product.isComplicated)
        askForCallBack(product);
    else if (product.hasModifiers)
        askForModifiers(product, amount);
    else
        CartManager::shared().add(product, {}, amount);
}

void askForVariant(const MProduct &product)
{
    // The item is the chosen variant, which may itself be on request or have modifiers, so it goes
    // through `addSingle` and not straight to the cart.
    onApply(PopupLayer::open<MultiplePopup>(product),
            [](const CustomEvent &event) { addSingle(event.item.value<MProduct>(), 1); });
}

} // namespace

void MenuHandler::perform(const CustomEvent &event)
{
    // A section tile carries its id in the event's value, while a product row carries itself as
    // the item, from which only the id is used. The product is looked up afresh, as the row holds
    // only display texts.
    switch (event.operation) {
    case Operations::CATEGORY:
        root().openScreen(Screens::MENU, event.value);
        break;
    case Operations::PRODUCT:
        root().openScreen(Screens::PRODUCT, event.item.value<MenuProductRow>().id);
        break;
    case Operations::ADD:
        addToCart(ProductsManager::shared().getProduct(event.item.value<MenuProductRow>().id));
        break;
    default:
        break;
    }
}

void MenuHandler::addToCart(const MProduct &product, int amount)
{
    // A present goes in directly, even if it has variants or modifiers or is marked as on request.
    if (product.isPresent)
        CartManager::shared().add(product, {}, amount);
    else if (product.hasMultiple && !product.isComplicated)
        askForVariant(product);
    else
        addSingle(product, amount);
}

void MenuHandler::addRecommended(const MProduct &product, int amount)
{
    // A product on request without a price has none for the cart: a line at 0 would go into the order as free, a
    // wrong total for something whose price the restaurant sets case by case.
    if (product.isComplicated && product.price == 0)
        askForCallBack(product);
    else
        CartManager::shared().add(product, {}, amount, /*isRecommended=*/true);
}
