/*
 * Shows signed-in clients their past orders, as a list of summaries or in detail by id. Both read
 * the ledger and keep to orders whose clientId is that of call.client, which the Access::Client
 * level of their routes guarantees to be set. Sums and amounts come from the order itself, while
 * names and pictures come from the catalogue and the messages.
 */
#include "api/Methods.h"

#include <algorithm>

namespace {

/// The number under which the kitchen calls the order out.
std::string externalNumberOf(const Order &order)
{
    // Order 12345 becomes "H-345" and order 12007 becomes "H-7", without leading zeros. The
    // numbers repeat after a thousand orders, so they do not identify one.
    return "H-" + std::to_string(order.id % 1000);
}

std::string deliveryNameOf(const Call &call, const Order &order)
{
    return call.say("delivery_" + std::to_string(order.deliveryId));
}

Json summaryOf(const Call &call, const Order &order)
{
    return {{"id", order.id},
            {"accountId", order.ownerId},
            {"type", 1},
            {"created", wireTime(order.created)},
            {"deliveryId", order.deliveryId},
            {"deliveryName", deliveryNameOf(call, order)},
            {"externalNumber", externalNumberOf(order)},
            {"status", order.status},
            {"price", eurosOf(order.bill.total())}};
}

/// Presents are left out: the app would put them into the cart when it repeats the order.
Json detailsOf(const Call &call, const Order &order)
{
    // The catalogue of the order's own owner, which may differ from the owner chosen in this
    // request. The dereference relies on that owner having a catalogue.
    const Catalogue &catalogue = *call.world.content.catalogue(order.ownerId);
    Json products = Json::array();
    for (const Line &line : order.bill.products) {
        const Json &product = catalogue.product(line.id);
        products.push_back({{"id", line.id},
                            {"name", catalogue.nameOf(product, call.locale)},
                            {"price", eurosOf(line.unitPrice())},
                            {"amount", line.amount},
                            {"image", {{"preview", catalogue.pictureUrl(intOf(at(product, {"preview"})))}}}});
    }
    return {{"id", order.id},
            {"created", wireTime(order.created)},
            {"status", order.status},
            {"details",
             {{"deliveryId", order.deliveryId},
              {"deliveryName", deliveryNameOf(call, order)},
              {"paySum", eurosOf(order.bill.total())},
              {"externalNumber", externalNumberOf(order)}}},
            {"courierDeliveryTime", order.dueTime},
            {"products", products},
            {"syncSystem", at(catalogue.data(), {"syncSystem"})},
            {"reviewsCount", order.reviews.size()}};
}

} // namespace

Reply History::getOrders(const Call &call)
{
    // These members are checked for their form but do not affect the result; only the amount
    // limits the list.
    call.data["offset"].time();
    call.data["updateFrom"].time();
    for (const char *key : {"offsetItem", "updateItem", "direction"})
        call.data[key].integer();
    const int amount = call.data["amount"].integer();

    std::vector<const Order *> orders;
    for (const Order &order : call.world.ledger.orders()) {
        if (order.clientId == call.client->id)
            orders.push_back(&order);
    }
    // Newest first. Orders created at the same time are sorted by id, the higher one first, which
    // keeps their order fixed between requests.
    std::ranges::sort(orders, std::greater(), [](const Order *order) { return std::pair(order->created, order->id); });

    Json items = Json::array();
    // The signed size keeps the comparison signed: an amount of 0 or below gives an empty list,
    // and one above the number of orders gives them all.
    for (int index = 0; index < std::min<int>(amount, std::ssize(orders)); ++index)
        items.push_back(summaryOf(call, *orders[index]));
    return {"clc_200", {{"items", items}}};
}

Reply History::getOrdersById(const Call &call)
{
    Json items = Json::array();
    for (const Fields &id : call.data["orders"].list()) {
        const Order *order = call.world.ledger.order(id.id());
        // One unknown or foreign id refuses the whole request, with the same code for both, so the
        // reply does not tell whether the order exists. The exception that accessibleOrder makes
        // for clientId 0 does not apply here.
        if (!order || order->clientId != call.client->id)
            return {"ors_801"};
        // The records follow the order of the ids in the request, and an id sent twice is answered
        // twice.
        items.push_back(detailsOf(call, *order));
    }
    return {"ors_800", {{"items", items}}};
}
