/*
 * Turns a past order into what the screen displays: `card` makes the summary above the products,
 * `rows` one row for each product line. Labels are translated templates into which the value is
 * put, so a translation decides where the value stands.
 */
#include "features/orders/OrderDetailsDp.h"

#include "core/Config.h"
#include "core/DateTime.h"
#include "core/LocalesManager.h"
#include "core/StringFormatter.h"
#include "domain/account/OrderDetails.h"
#include "domain/catalogue/CurrenciesManager.h"
#include "domain/place/Place.h"

namespace {

QString lineOf(const QString &key, const QString &value)
{
    return StringFormatter::replaceFirst(translate(key), Config::pattern_value, value);
}

} // namespace

OrderCardRow OrderDetailsDp::card(const OrderDetails &order)
{
    QString number =
        StringFormatter::replaceFirst(translate("SCREEN_ORDER_DETAILS_ORDER_ID"), Config::pattern_order_id, order.id);
    // An external number A7 adds " (A7)" to the number; an empty one must not leave empty
    // brackets.
    if (!order.externalNumber.isEmpty())
        number += " (" + order.externalNumber + ')';
    QString delivery = lineOf("screen_order_details_order_delivery", order.deliveryName);
    // Only a set time is added, without the year: 5 March at half past six in the evening reads
    // "05.03 18:30".
    if (order.courierDeliveryTime)
        delivery += ' ' + DateTime::getStringWithFormat(order.courierDeliveryTime, "dd.MM HH:mm");

    // Text and colour are looked up with the same pair of status and delivery id, so they stay in
    // step.
    return {
        .number = number,
        .date = lineOf("SCREEN_ORDER_DETAILS_ORDER_DATE", DateTime::getStringWithFormat(order.created, "d MMMM yyyy")),
        .status = translate(Place::getOrderStatus2delivery(order.status, order.deliveryId)),
        .statusColor = QColor(Place::getOrderStatus2deliveryColor(order.status, order.deliveryId)),
        .sum = lineOf("SCREEN_ORDER_DETAILS_ORDER_SUM", CurrenciesManager::shared().getPriceString(order.paySum)),
        .delivery = delivery,
    };
}

Rows OrderDetailsDp::rows(const OrderDetails &order)
{
    Rows rows;
    for (const OrderDetailsProduct &product : order.products) {
        // The price is the one kept in the order, not the catalogue's present one.
        rows.append(OrderDetailsProductRow{product.name, CurrenciesManager::shared().getPriceString(product.price),
                                           product.preview, product.amount});
    }
    return rows;
}
