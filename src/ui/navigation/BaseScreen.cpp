/*
 * Keeps the state of the app bar and turns its buttons into reported intents. A commit and a
 * change of the cart take the same path: the price is written, then the badge is set, then the
 * clip plays.
 */
#include "ui/navigation/BaseScreen.h"

#include "core/Config.h"
#include "core/LocalesManager.h"
#include "core/NativeDispatcher.h"
#include "domain/cart/CartManager.h"
#include "domain/catalogue/CurrenciesManager.h"
#include "domain/place/Place.h"
#include "ui/navigation/BaseHandler.h"
#include "ui/popups/PopupLayer.h"

BaseScreen::BaseScreen(Screens::Id id, const QString &view, QList<Operations::Operation> buttons)
    : StackScreen(id, view), m_buttons(std::move(buttons))
{
    NativeDispatcher::shared().addObserver(Config::event_cart_change, this, [this] { onCartChange(); });
    // The price is written anew with every commit, and the clip plays with it.
    connect(this, &StackScreen::committed, this, &BaseScreen::writeCartPrice);
}

QList<int> BaseScreen::leftButtons() const
{
    QList<int> buttons;
    for (const Operations::Operation button : m_buttons) {
        if (button == Operations::BACK || button == Operations::MENU)
            buttons.append(button);
    }
    return buttons;
}

void BaseScreen::pressBackKey()
{
    if (hasBack() && !BaseHandler::root().isTransitionActive() && PopupLayer::shared().popups().isEmpty())
        back_triggeredHandler();
}

void BaseScreen::pressMenuKey()
{
    if (hasMenu()) {
        // Two intents go out in this order: the toggle, which names no sender, and then the button
        // press itself.
        emit reported({.type = CustomEvent::TOGGLE_MENU});
        emit reported({Operations::MENU, Screens::BASE});
    }
}

void BaseScreen::openCart()
{
    emit reported({Operations::CART, Screens::BASE});
}

void BaseScreen::setTitle(const QString &title)
{
    m_title = title;
    emit headerChanged();
}

void BaseScreen::setTitleKey(const QString &key)
{
    setTitle(translate(key));
}

void BaseScreen::setButtons(const QList<Operations::Operation> &buttons)
{
    m_buttons = buttons;
    // Hides the badge until the next commit or cart change writes the price again.
    m_showsAmount = false;
    emit headerChanged();
    emit cartChanged();
}

void BaseScreen::showLogo()
{
    // Set before the title, whose signal announces both. A later setTitle leaves the logo in
    // place.
    m_logo = Place::ownerInfo().logo;
    setTitle({});
}

void BaseScreen::back_triggeredHandler()
{
    emit reported({Operations::BACK, Screens::BASE});
}

void BaseScreen::onCartChange()
{
    writeCartPrice();
    // The app bar's values are updated even before the screen is built, but the subclass hook
    // waits for that.
    if (isBuilt())
        cart_onChange();
}

void BaseScreen::writeCartPrice()
{
    const double total = CartManager::shared().price();
    setPrice(total > 0 ? CurrenciesManager::shared().getPriceString(total) : QString());
}

void BaseScreen::setPrice(const QString &price)
{
    // Without a cart button the amount and the clip are skipped as well, since they are reached
    // only from here.
    if (!hasCart())
        return;
    m_price = price;
    setAmount();
}

void BaseScreen::setAmount()
{
    m_amount = CartManager::shared().amount();
    // Depends on the amount and not on the total: 3 items that cost nothing show a badge beside an
    // empty price.
    m_showsAmount = m_amount > 0;
    emit cartChanged();
    if (m_showsAmount)
        playCartClip();
}

void BaseScreen::playCartClip()
{
    if (!BaseHandler::root().isTransitionActive())
        emit animateCart();
}
