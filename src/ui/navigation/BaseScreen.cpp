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
    connect(this, &StackScreen::committed, this, [this] {
        if (hasCart())
            playCartClip();
    });
}

QString BaseScreen::price() const
{
    const double total = CartManager::shared().price();
    return total > 0 ? CurrenciesManager::shared().getPriceString(total) : QString();
}

int BaseScreen::amount() const
{
    return CartManager::shared().amount();
}

void BaseScreen::pressBackKey()
{
    if (hasBack() && !BaseHandler::root().isTransitionActive() && PopupLayer::shared().popups().isEmpty())
        back_triggeredHandler();
}

void BaseScreen::pressMenuKey()
{
    if (hasMenu()) {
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
    emit headerChanged();
}

void BaseScreen::showLogo()
{
    m_logo = Place::ownerInfo().logo;
    setTitle({});
}

void BaseScreen::back_triggeredHandler()
{
    emit reported({Operations::BACK, Screens::BASE});
}

void BaseScreen::onCartChange()
{
    emit cartChanged();
    playCartClip();
    if (isBuilt())
        cart_onChange();
}

void BaseScreen::playCartClip()
{
    if (amount() > 0 && !BaseHandler::root().isTransitionActive())
        emit animateCart();
}
