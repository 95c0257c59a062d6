/*
 * Runs on every cart change and compares the cart's price with the gift steps. For a signed-in
 * guest it makes the reached step current, takes out a gift which that step does not list, and
 * gathers what there is to say into one announced text. The price and the reached state of the
 * previous run are kept, so that messages depend on how the cart moved, not just on where it
 * stands.
 */
#include "domain/cart/GiftStepRules.h"

#include "core/Config.h"
#include "core/LocalesManager.h"
#include "core/NativeDispatcher.h"
#include "core/StringFormatter.h"
#include "domain/account/AuthManager.h"
#include "domain/cart/CartManager.h"
#include "domain/catalogue/CurrenciesManager.h"
#include "domain/catalogue/StepsManager.h"

#include <utility>

namespace {

QString missingText(double missing)
{
    return StringFormatter::replaceFirst(translate("toast_StepsManager_present_next_in"), Config::pattern_value,
                                         CurrenciesManager::shared().getPriceString(missing));
}

} // namespace

GiftStepRules &GiftStepRules::shared()
{
    static GiftStepRules rules;
    return rules;
}

GiftStepRules::GiftStepRules()
{
    NativeDispatcher::shared().addObserver(Config::event_cart_change, this, [this] { followCart(); });
}

void GiftStepRules::followCart()
{
    if (!AuthManager::shared().isAuthed())
        return;

    CartManager &cart = CartManager::shared();
    const double price = cart.price();
    StepsManager &steps = StepsManager::shared();
    const std::optional<MStep> reached = steps.reachedAt(price);
    const std::optional<MStep> next = steps.nextAbove(price);

    // Settled before the gift is removed, because that change comes back here at once.
    const bool isCheaper = price < std::exchange(m_lastPrice, price);
    // Only whether some step was reached is kept, not which one, so going from one step up to a
    // higher one does not announce a gift again.
    const bool wasReached = std::exchange(m_hasReachedStep, reached.has_value());
    steps.setCurrent(reached);

    QString text;
    // Tests against the step set just above, so that call must stay first.
    if (const MCart gift = cart.getStep(); gift.amount > 0 && !steps.current().presents.contains(gift.id)) {
        cart.changeAmount(gift, -1);
        text += translate("toast_StepsManager_present_removed");
    }
    if (!isCheaper && reached && !wasReached)
        text += translate("toast_StepsManager_present_available");
    // With a step at 1000 and its prompt at 800, a price of 850 announces 150 as missing; 790 says
    // nothing, and neither does a price that has just fallen to 850.
    if (!isCheaper && next && price >= next->prompt)
        text += missingText(next->step - price);
    announce(text);
}

void GiftStepRules::announce(const QString &text)
{
    if (!text.isEmpty())
        emit announced(text, translate("toast_StepsManager_present_title"));
}
