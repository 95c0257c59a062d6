/*
 * Answers what only the pick-up form asks for, the city and the point, and passes the rest to the
 * shared handler. The choices build on each other: a city, then a point in it, then the time.
 */
#include "features/checkout/OrderSelfHandler.h"

#include "core/LocalesManager.h"
#include "domain/catalogue/AddressManager.h"
#include "domain/order/CurrentOrder.h"
#include "domain/place/Place.h"
#include "features/checkout/OrderFormHandler.h"
#include "ui/popups/Toast.h"

namespace {

// The answer of chooseCity is passed on, so picking the same city again does not refresh the form.
void onCity(OrderFormScreen &form)
{
    OrderFormHandler::choose(form, OrderFormHandler::itemsOf(AddressManager::shared().getCities()), Operations::CITY,
                             "DRAWER_CHOICE_TITLE_CITY",
                             [](const QVariant &id) { return OrderForm::chooseCity(id.toInt()); });
}

void onPoint(OrderFormScreen &form)
{
    const int cityId = CurrentOrder::city().id;
    if (cityId == 0)
        return OrderFormHandler::askFor(OrderForm::Field::City);
    // A city without pick-up gets a message here instead of a drawer.
    if (!Place::isEnabledSelfDeliveryInCity(cityId))
        return Toast::showToast(translate("TOAST_SELF_DELIVERY_IS_NOT_ENABLED_FOR_SELECTED_CITY"));
    OrderFormHandler::choose(form, OrderFormHandler::itemsOf(Place::getPointsForCity(cityId)), Operations::POINT,
                             "SCREEN_ORDER_SELF_POINT_CHOICE_TITLE", [](const QVariant &id) {
                                 // The drawer gives only the id, so the point is looked up when it
                                 // is picked.
                                 CurrentOrder::setPoint(Place::getPointById(id.toInt()));
                                 return true;
                             });
}

} // namespace

void OrderSelfHandler::perform(OrderFormScreen &form, const CustomEvent &event)
{
    // Date and time share one condition: without a point, the guest is asked for that first.
    const bool isAboutTime = event.operation == Operations::DATE || event.operation == Operations::TIME;
    if (event.operation == Operations::CITY)
        onCity(form);
    else if (event.operation == Operations::POINT)
        onPoint(form);
    else if (isAboutTime && CurrentOrder::point().id == 0)
        OrderFormHandler::askFor(OrderForm::Field::Point);
    else
        OrderFormHandler::perform(form, event);
}
