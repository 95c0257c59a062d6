/*
 * Builds the order history from `OrdersManager` and turns a tap on a row into a request for that
 * order. Texts, prices and colours are worked out when a row is made, so a change in the orders or
 * the language shows only after the next `commitData`.
 */
#include "features/profile/ProfileOrdersScreen.h"

#include "api/ApiRequests.h"
#include "core/DateTime.h"
#include "core/LocalesManager.h"
#include "domain/account/OrdersManager.h"
#include "domain/catalogue/CurrenciesManager.h"
#include "domain/place/Place.h"
#include "features/profile/ProfileRows.h"

namespace {

ProfileOrderRow rowOf(const OrderModel &order)
{
    return {
        .number = '#' + order.id,
        .date = DateTime::getStringWithFormat(DateTime::getDateFromUtcTimestamp(order.created), "d MMMM yyyy"),
        .deliveryName = order.deliveryName,
        .status = translate(Place::getOrderStatus2delivery(order.status, order.deliveryId)),
        .statusColor = QColor(Place::getOrderStatus2deliveryColor(order.status, order.deliveryId)),
        .priceText = CurrenciesManager::shared().getPriceString(order.priceValue()),
        .id = order.id,
    };
}

} // namespace

ProfileOrdersScreen::ProfileOrdersScreen()
    : TabScreen(Screens::PROFILE_ORDERS, "Profile/ProfileOrdersView",
                VerticalLayoutBuilder().setGap(12).setPadding(16).build())
{
}

void ProfileOrdersScreen::commitData()
{
    Rows orders;
    // The id is passed twice: beside the row as its key, and inside it for `perform` to read.
    for (const OrderModel &order : OrdersManager::shared().items())
        orders.append({rowOf(order), order.id});
    rows()->setRows(orders);
}

void ProfileOrdersScreen::perform(const CustomEvent &event)
{
    // The bare id is sent, not the shown number: order "57" is displayed as "#57" but requested as
    // "57".
    ApiRequests::getOrdersById(event.item.value<ProfileOrderRow>().id);
}
