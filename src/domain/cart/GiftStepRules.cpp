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

QString translated(const QString &key)
{
    return LocalesManager::shared().getValue(key);
}

QString missingText(double missing)
{
    return StringFormatter::replaceFirst(translated("toast_StepsManager_present_next_in"), Config::pattern_value,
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
    const QList<MStep> steps = StepsManager::shared().items();
    const auto next = std::ranges::upper_bound(steps, price, {}, &MStep::step);
    const bool isReached = next != steps.begin();
    const MStep reached = isReached ? *std::prev(next) : MStep();

    // Settled before the gift is removed, because that change comes back here at once.
    const bool isCheaper = price < std::exchange(m_lastPrice, price);
    const bool wasReached = std::exchange(m_hasReachedStep, isReached);
    StepsManager::shared().setCurrent(reached);

    QString text;
    if (const MCart gift = cart.getStep(); gift.amount > 0 && !reached.presents.contains(gift.id)) {
        cart.changeAmount(gift, -1);
        text += translated("toast_StepsManager_present_removed");
    }
    if (!isCheaper && isReached && !wasReached)
        text += translated("toast_StepsManager_present_available");
    if (!isCheaper && next != steps.end() && price >= next->prompt)
        text += missingText(next->step - price);
    announce(text);
}

void GiftStepRules::announce(const QString &text)
{
    if (!text.isEmpty())
        emit announced(text, translated("toast_StepsManager_present_title"));
}
