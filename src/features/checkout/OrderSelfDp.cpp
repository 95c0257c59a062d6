/*
 * Builds the place and time sections of the pick-up form and has OrderFormDp set them among the
 * shared rows.
 */
#include "features/checkout/OrderSelfDp.h"

#include "core/LocalesManager.h"
#include "domain/catalogue/AddressManager.h"
#include "domain/order/CurrentOrder.h"
#include "features/checkout/OrderFormDp.h"
#include "features/checkout/OrderRows.h"

Rows OrderSelfDp::rows()
{
    const MPoint point = CurrentOrder::point();
    const OrderPointRow where{
        OrderFormDp::cityInput(AddressManager::shared().citiesCount() > 1),
        OrderFormDp::input(OrderForm::Field::Point, "SCREEN_ORDER_SELF_POINT_CHOICE_TITLE", translate(point.name),
                           Operations::POINT),
    };
    // Without a point the date and time show empty, whatever time the order holds. This matches
    // OrderSelfHandler, which refuses both until a point is chosen.
    const std::optional<QDateTime> moment = point.id != 0 ? CurrentOrder::selfTimeDate() : std::nullopt;
    const OrderSelfTimeRow when{OrderFormDp::dateInput(moment, "EE, d MMMM yyyy"), OrderFormDp::timeInput(moment)};
    return OrderFormDp::rows({"SCREEN_ORDER_SELF_POINT_TITLE", where}, {"FRAGMENT_ORDER_TIME_PANEL_TITLE", when});
}
