/*
 * Turns places of the app into closures that a caller can run in any order. Small factories bind a
 * screen, page, tab or delivery type when the list is built, while ids and amounts are drawn from
 * the caller's generator only when a shortcut runs. The longer ones build on the shorter: asking
 * for a check fills a form, and filling a form first fills the cart.
 */
#include "Shortcuts.h"

#include "api/ApiRequests.h"
#include "app/NavigationRoutes.h"
#include "core/Config.h"
#include "domain/account/AuthManager.h"
#include "domain/cart/CartManager.h"
#include "domain/catalogue/DataManager.h"
#include "domain/order/CurrentOrder.h"
#include "domain/place/Place.h"
#include "features/home/MainScreen.h"
#include "features/profile/ProfileScreen.h"
#include "support/journey/OrderForms.h"
#include "ui/navigation/BaseHandler.h"

#include <QRandomGenerator>

namespace {

// See sandbox/data/README.md.
const QList<int> kSections{10, 20, 30, 31, 40, 50, 60, 70, 80, 81};
// fillCart adds these with an empty list of choices, so a dish that needs a choice does not belong
// here.
const QList<int> kPlainDishes{105, 202, 203, 322, 501, 701, 812};
const QList<int> kDishesWithChoices{1011, 1021, 103, 201, 204, 311, 401, 403, 404, 603, 704, 8111};
const QList<int> kPresents{901, 902, 905};
// A news page is opened by the item's place among the news.
const QList<int> kNews{0, 1, 2, 3};

// The list must not be empty, as there would be no element to index.
int anyOf(const QList<int> &ids, QRandomGenerator &random)
{
    return ids[random.bounded(ids.size())];
}

// Without data the screen gets an invalid QVariant and no number is drawn from the generator.
Shortcut screen(Screens::Id id, const QList<int> &data = {})
{
    return [=](QRandomGenerator &random) {
        BaseHandler::root().pushScreen(id, data.isEmpty() ? QVariant() : anyOf(data, random));
    };
}

// Works only from the main screen, because the active screen is used as one without a check.
Shortcut mainTab(MainScreen::Page page)
{
    return [page](QRandomGenerator &) { BaseHandler::root().activeScreen<MainScreen>()->setPageIndex(page); };
}

Shortcut profileTab(int index)
{
    return [index](QRandomGenerator &) {
        Root &root = BaseHandler::root();
        root.pushScreen(AuthManager::shared().isAuthed() ? Screens::PROFILE : Screens::LOGIN1);
        // A signed-out guest is on the login screen here, so the cast gives null and no tab is
        // chosen.
        if (auto *profile = root.activeScreen<ProfileScreen>())
            profile->tabs()->select(index);
    };
}

void openDrawer(QRandomGenerator &)
{
    BaseHandler::root().navigator().activeScreen()->pressMenuKey();
}

void fillCart(QRandomGenerator &random)
{
    // The upper bound is exclusive, so each line adds 1 to 3 pieces. Both lines may draw the same
    // dish, and a dish the menu lacks is passed over.
    for (int line = 0; line < 2; ++line) {
        if (const int id = anyOf(kPlainDishes, random); ProductsManager::shared().hasProduct(id))
            CartManager::shared().add(ProductsManager::shared().getProduct(id), {}, random.bounded(1, 4));
    }
    NavigationRoutes::openCart();
}

Shortcut filledForm(int deliveryType)
{
    return [deliveryType](QRandomGenerator &random) {
        fillCart(random);
        CurrentOrder::setDeliveryId(deliveryType);
        CurrentOrder::setName(OrderForms::kName);
        CurrentOrder::setPhone(OrderForms::kPhone);
        CurrentOrder::setCity(AddressManager::shared().getCityById(1));
        CurrentOrder::setStreet(AddressManager::shared().getStreetById(1));
        // 12 is listed twice, so it comes up in half of the draws.
        CurrentOrder::setHouse(QString::number(anyOf({12, 12, 100, 500}, random)));
        CurrentOrder::setPoint(Place::getPointById(11));
        const bool isCourier = deliveryType == Config::delivery_type_courier;
        BaseHandler::root().pushScreen(isCourier ? Screens::ORDER_COURIER : Screens::ORDER_SELF);
    };
}

void askForCheck(QRandomGenerator &random)
{
    filledForm(Config::delivery_type_courier)(random);
    ApiRequests::geocode("ORDER");
}

} // namespace

QList<Shortcut> allShortcuts()
{
    // askForCheck is listed twice, so one pass through the list runs it twice.
    return {mainTab(MainScreen::page_home),
            mainTab(MainScreen::page_about),
            mainTab(MainScreen::page_news),
            mainTab(MainScreen::page_loyalty),
            openDrawer,
            screen(Screens::MENU, kSections),
            screen(Screens::PRODUCT, kDishesWithChoices),
            screen(Screens::NEWS, kNews),
            screen(Screens::PRESENTS),
            screen(Screens::PRESENT, kPresents),
            screen(Screens::FEEDBACK),
            profileTab(0),
            profileTab(1),
            profileTab(2),
            fillCart,
            filledForm(Config::delivery_type_courier),
            filledForm(Config::delivery_type_self),
            askForCheck,
            askForCheck};
}
