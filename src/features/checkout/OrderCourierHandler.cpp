/*
 * Answers what the rows of the courier form ask for. Address, city and street open a drawer
 * through OrderFormHandler::choose and write the choice in a callback once an item is picked. The
 * time row's switch is applied at once, and other events go on to the handler that both forms
 * share. City comes before street, because the streets are listed for the order's current city.
 */
#include "features/checkout/OrderCourierHandler.h"

#include "core/LocalesManager.h"
#include "domain/account/AddressLabel.h"
#include "domain/account/App.h"
#include "domain/account/User.h"
#include "domain/catalogue/AddressManager.h"
#include "domain/order/CurrentOrder.h"
#include "domain/order/OrderTime.h"
#include "features/checkout/OrderFormHandler.h"
#include "features/checkout/OrderFormScreen.h"
#include "features/checkout/OrderRows.h"
#include "platform/DialogExtension.h"

namespace {

// Each item carries the whole address as its value, where the city and street drawers carry an id,
// so the callback needs no lookup.
void onAddress(OrderFormScreen &form)
{
    if (User::addressHistory().isEmpty()) {
        DialogExtension::shared().showAlert(translate("ALERT_TITLE_NO_SAVED_ADDRESSES_FOUND"),
                                            translate("ALERT_TEXT_NO_SAVED_ADDRESSES_FOUND"),
                                            translate("ALERT_BUTTON_DESTROY"));
        return;
    }
    QList<SearchDrawer::Item> items;
    for (const MAddress &address : User::addressHistory())
        items.append({addressLabel(address), QVariant::fromValue(address)});
    // Labels are compared without regard to case, and addresses whose labels fold alike keep their
    // order from the history.
    std::ranges::stable_sort(items, {}, [](const SearchDrawer::Item &item) { return item.name.toCaseFolded(); });
    OrderFormHandler::choose(form, items, Operations::ADDRESS,
                             "FRAGMENT_ORDER_ADDRESS_PANEL_CHOICE_DRAWER_TITLE_ADDRESSES", [](const QVariant &address) {
                                 OrderForm::chooseAddress(address.value<MAddress>());
                                 return true;
                             });
}

void onCity(OrderFormScreen &form)
{
    const QList<MCity> cities = AddressManager::shared().getCitiesByIds(OrderForm::courierCityIds());
    OrderFormHandler::choose(form, OrderFormHandler::itemsOf(cities), Operations::CITY, "DRAWER_CHOICE_TITLE_CITY",
                             [](const QVariant &id) {
                                 // The same city again changes nothing, not even the time that a refresh would move.
                                 if (!OrderForm::chooseCity(id.toInt()))
                                     return false;
                                 // Reached only when the city really changed.
                                 App::writeToStorage();
                                 return true;
                             });
}

void onStreet(OrderFormScreen &form)
{
    // Id 0 means that no city is chosen, so there are no streets to list yet.
    if (CurrentOrder::city().id == 0)
        return OrderFormHandler::askFor(OrderForm::Field::City);
    const QList<MStreet> streets = AddressManager::shared().getStreetsInCity(CurrentOrder::city().id);
    OrderFormHandler::choose(form, OrderFormHandler::itemsOf(streets), Operations::STREET,
                             "FRAGMENT_ORDER_ADDRESS_PANEL_CHOICE_DRAWER_TITLE_STREET", [](const QVariant &id) {
                                 CurrentOrder::setStreet(AddressManager::shared().getStreetById(id.toInt()));
                                 App::writeToStorage();
                                 return true;
                             });
}

// The switch is kept in User and the order's time is not cleared here; OrderCourierScreen clears
// it on a confirm.
void onTimeChoice(OrderFormScreen &form, bool isAsap)
{
    User::setIsDeliveryAsap(isAsap);
    OrderTime::keepAhead();
    form.update();
}

} // namespace

void OrderCourierHandler::perform(OrderFormScreen &form, const CustomEvent &event)
{
    // SET comes from several rows, and the item's type tells them apart. The time row has to be
    // caught here: the shared handler would read its bool as an empty map and write an empty text
    // to field 0.
    if (event.operation == Operations::ADDRESS)
        onAddress(form);
    else if (event.operation == Operations::CITY)
        onCity(form);
    else if (event.operation == Operations::STREET)
        onStreet(form);
    else if (event.operation == Operations::SET && event.item.canConvert<OrderCourierTimeRow>())
        onTimeChoice(form, event.value.toBool());
    else
        OrderFormHandler::perform(form, event);
}
