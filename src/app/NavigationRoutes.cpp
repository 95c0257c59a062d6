/*
 * Maps intents to moves on the root's screen stack, along with the state that has to change with
 * each move. The constructor registers the routes; openCart and showCart are also open to other
 * code. Moves to the cart and to the order form are dropped while a transition runs, so a double
 * tap does not push twice.
 */
#include "app/NavigationRoutes.h"

#include "api/ApiRequests.h"
#include "app/EventRouter.h"
#include "core/Config.h"
#include "core/LocalesManager.h"
#include "domain/account/App.h"
#include "domain/account/OrdersManager.h"
#include "domain/account/User.h"
#include "domain/cart/CartManager.h"
#include "domain/catalogue/MDelivery.h"
#include "domain/order/CurrentOrder.h"
#include "domain/place/OwnerInfoModel.h"
#include "features/home/MainScreen.h"
#include "ui/navigation/BaseHandler.h"

namespace {

// Also false when the cart is already on top, which would otherwise be pushed over itself.
bool canShowCart()
{
    Root &root = BaseHandler::root();
    return root.activeScreenId() != Screens::CART && !root.isTransitionActive();
}

void openOrderForm(const CustomEvent &event)
{
    Root &root = BaseHandler::root();
    // Tested before the delivery is stored, so an ignored tap leaves the order as it was.
    if (root.isTransitionActive())
        return;
    const int type = event.item.value<MDelivery>().id;
    CurrentOrder::setDeliveryId(type);
    // A type that is neither of these two is stored, but opens no screen.
    if (type == Config::delivery_type_courier)
        root.pushScreen(Screens::ORDER_COURIER, {}, Root::transitionLeftFunction(), Root::NoSavedState);
    else if (type == Config::delivery_type_self)
        root.pushScreen(Screens::ORDER_SELF, {}, Root::transitionLeftFunction(), Root::NoSavedState);
}

void returnToMenu(const CustomEvent &)
{
    Root &root = BaseHandler::root();
    root.navigator().popToRootScreen(Root::transitionRightFunction());
    // Asked after the pop, when the root screen should be the active one; the cast gives null for
    // another kind of screen, which is then left alone.
    if (auto *main = root.activeScreen<MainScreen>()) {
        main->setPageIndex(MainScreen::page_home);
        main->scrollToMenu();
    }
}

void applyLanguage(const CustomEvent &event)
{
    const QString code = event.item.value<MLanguage>().code;
    // A language without a code has no texts: every screen would lose its words.
    if (!code.isEmpty() && code != LocalesManager::shared().current()) {
        // Set before the requests below go out, so that the lists come back in the new language.
        // Choosing the current language skips all of this and only saves and leaves.
        LocalesManager::shared().setCurrent(code);
        // The server writes both lists in the guest's language.
        OrdersManager::shared().clear();
        User::setAddressHistory({});
        ApiRequests::getProfileAddresses();
        ApiRequests::getProfileOrders();
    }
    App::writeToStorage();

    Root &root = BaseHandler::root();
    // After a restart from the drawer the loading screen lies over the old stack: popping to it would spin for ever.
    if (root.navigator().prevScreenId() == Screens::LOAD)
        root.updatePlaceInfo();
    else
        root.popScreen();
}

} // namespace

NavigationRoutes::NavigationRoutes(EventRouter &events)
{
    events.on(Screens::BASE, Operations::BACK, [](auto &) { BaseHandler::root().popScreen(); });
    events.on(Screens::BASE, Operations::CART, [](auto &) { openCart(); });
    events.on(Screens::CART, Operations::MENU, returnToMenu);
    events.on(Screens::DELIVERY, Operations::APPLY, openOrderForm);
    events.on(Screens::DELIVERY_POINT, Operations::APPLY,
              [](auto &) { BaseHandler::root().popToRootScreenAndReplace(Screens::MAIN, Transition::fadeOut()); });
    events.on(Screens::LANGUAGE, Operations::LOCALE, applyLanguage);
    // This holds for every alert closed this way, whichever opened it: a declined repeat leaves no
    // order behind in User.
    events.on(Screens::POPUP_ALERT, Operations::DESTROY, [](auto &) {
        User::setCurrentNotification({});
        User::setOrderForRepeat(std::nullopt);
    });
}

void NavigationRoutes::openCart()
{
    if (!canShowCart())
        return;
    // Follows the test, so an ignored tap does not change the cart.
    CartManager::shared().removeZeroItems();
    showCart();
}

void NavigationRoutes::showCart()
{
    if (!canShowCart())
        return;
    Root &root = BaseHandler::root();
    // An older cart deeper in the stack goes first: menu, cart, product becomes menu, product,
    // cart.
    root.navigator().findAndDestroy(Screens::CART);
    root.pushScreen(Screens::CART);
}
