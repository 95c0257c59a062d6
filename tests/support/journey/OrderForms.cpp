#include "support/journey/OrderForms.h"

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
} // namespace

void OrderForms::open(int deliveryType)
{
    if (CartManager::shared().price() == 0)
        CartManager::shared().add(DataManager::shared().products().getProduct(kPlainDish), {}, 2);
    const Screens::Id form = deliveryType == Config::delivery_type_self ? Screens::ORDER_SELF : Screens::ORDER_COURIER;
    m_guest.waitForRest();
    CurrentOrder::setDeliveryId(deliveryType);
    BaseHandler::root().pushScreen(form);
    m_guest.seeScreen(form);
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
    if (CurrentOrder::point().id == 0)
        choosePoint(kAlwaysOpenPoint);
}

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
