/*
 * Takes the guest from the cart through the courier or pick-up form to the check. Taps and typing
 * go through the guest, while the app's shared cart and order state decide which steps can be
 * skipped. `open` has to come first, because the fill methods and `confirm` expect the form on the
 * screen.
 */
#include "support/journey/OrderForms.h"

#include "core/AppManager.h"
#include "core/Clock.h"
#include "core/Config.h"
#include "core/LocalesManager.h"
#include "domain/cart/CartManager.h"
#include "domain/catalogue/DataManager.h"
#include "domain/order/CurrentOrder.h"
#include "domain/place/Place.h"
#include "ui/navigation/BaseHandler.h"

namespace {

constexpr int kPlainDish = 105;
constexpr int kTallinn = 1;
constexpr int kAmberStreet = 1;
constexpr int kAlwaysOpenPoint = 11;

// Even a point that never closes takes no order for the minute at which its day begins.
void avoidMidnight()
{
    constexpr int kMargin = 5 * 60;
    const QDateTime earliest = Clock::now().addSecs(CurrentOrder::leadMinutes(Config::delivery_type_self) * 60);
    // With an earliest time of 23:57 the margins fall at 23:52 and 00:02, on two dates, so the
    // clock moves ten minutes and the earliest time becomes 00:07. The shift equals the whole
    // width of the margins, so one is enough.
    if (earliest.addSecs(-kMargin).date() == earliest.addSecs(kMargin).date())
        return;
    Clock::set(Clock::now().addSecs(2 * kMargin));
    AppManager::shared().init();
}

} // namespace

void OrderForms::open(int deliveryType)
{
    // A cart that already costs something is left as the test filled it.
    if (CartManager::shared().price() == 0)
        CartManager::shared().add(DataManager::shared().products().getProduct(kPlainDish), {}, 2);
    if (deliveryType == Config::delivery_type_self)
        avoidMidnight();
    openCart();
    m_guest.tap(Target::key("screen_CartScreen_button"));
    // The cart may lead to the choice of delivery or straight to a form, so the next screen is
    // known only once the cart is gone.
    m_guest.waitFor([] { return BaseHandler::root().activeScreenId() != Screens::CART; }, "the cart to be left");
    if (BaseHandler::root().activeScreenId() == Screens::DELIVERY)
        m_guest.tap(translateOrKeep(Place::getDelivery(deliveryType).value().name));
    m_guest.seeScreen(deliveryType == Config::delivery_type_self ? Screens::ORDER_SELF : Screens::ORDER_COURIER);
}

void OrderForms::openCart()
{
    const Target button = Target("Cart");
    // `sees` answers at once, so a screen still sliding in could hide the button from it.
    m_guest.waitForRest();
    if (m_guest.sees(button))
        m_guest.tap(button);
    else
        BaseHandler::root().this_eventHandler({Operations::CART, Screens::BASE});
    m_guest.seeScreen(Screens::CART);
}

void OrderForms::fillContact()
{
    m_guest.fill(kNameInput, kName);
    m_guest.fill(kPhoneInput, kPhone);
}

void OrderForms::choose(const Target &input, const QString &nameKey)
{
    m_guest.tap(input);
    m_guest.tap(translateOrKeep(nameKey));
    // While the list of choices is still closing, it could keep the next input out of reach.
    m_guest.waitForRest();
}

void OrderForms::chooseCity(int id)
{
    choose(kCityInput, AddressManager::shared().getCityById(id).name);
}

void OrderForms::choosePoint(int id)
{
    choose(kPointInput, Place::getPointById(id).name);
}

void OrderForms::fillCourier(const QString &house)
{
    fillContact();
    if (CurrentOrder::city().id != kTallinn)
        chooseCity(kTallinn);
    choose(kStreetInput, AddressManager::shared().getStreetById(kAmberStreet).name);
    m_guest.fill(kHouseInput, house);
}

void OrderForms::fillPickUp()
{
    fillContact();
    if (CurrentOrder::city().id != kTallinn)
        chooseCity(kTallinn);
    // An id of 0 means that no point is chosen yet; a point that the order already holds is kept.
    if (CurrentOrder::point().id == 0)
        choosePoint(kAlwaysOpenPoint);
}

// Both forms are confirmed through this one key, so its text has to match the button in the
// courier form too.
void OrderForms::confirm()
{
    m_guest.tap(Target::key("SCREEN_ORDER_SELF_POINT_BOTTOM_PANEL_BUTTON"));
}

void OrderForms::reachCheckByCourier()
{
    open(Config::delivery_type_courier);
    fillCourier();
    confirm();
    m_guest.seeScreen(Screens::CHECK);
}

void OrderForms::reachCheckByPickUp()
{
    open(Config::delivery_type_self);
    fillPickUp();
    confirm();
    m_guest.seeScreen(Screens::CHECK);
}
