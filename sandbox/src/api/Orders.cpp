/*
 * Answers the requests to check, place and discard an order. createCheck and createOrder take the
 * same path: read the form, let Pricing work out the bill, and stop with its errors if there are
 * any. An order is therefore priced afresh and does not rely on an earlier check. Only createOrder
 * and discardOrder change the ledger, and they do so after all their refusals.
 */
#include "api/Methods.h"
#include "api/Pricing.h"

namespace {

// Calls itself for the modifiers, whose names come from the same product lookup; a line without
// modifiers gets an empty array, which ends the recursion.
Json lineRecords(const Call &call, const std::vector<Line> &lines)
{
    const Catalogue &catalogue = call.catalogue();
    Json records = Json::array();
    for (const Line &line : lines) {
        records.push_back({{"id", line.id},
                           {"name", catalogue.nameOf(catalogue.product(line.id), call.locale)},
                           {"price", eurosOf(line.price)},
                           {"dPrice", eurosOf(line.discountedPrice)},
                           {"amount", line.amount},
                           {"modifiers", lineRecords(call, line.modifiers)},
                           {"presentType", line.presentType},
                           {"stepId", line.stepId}});
    }
    return records;
}

Json pricesRecord(const Bill &bill)
{
    return {{"basket", eurosOf(bill.basket)},
            {"discount", eurosOf(bill.discount)},
            {"delivery", eurosOf(bill.delivery)},
            {"deliveryIsSetByManager", bill.isDeliverySetByManager},
            {"priceResult", eurosOf(bill.total())}};
}

// createCheck shows this list and createOrder tests the chosen id against it, so both follow the
// same rules entry.
Json paySystemsFor(const Call &call, int deliveryId)
{
    Json offered = Json::array();
    for (const Json &id : at(call.rules(), {deliveryId == kCourier ? "courier" : "pickUp", "paySystems"}))
        offered.push_back({{"id", id}, {"name", call.say("pay_system_" + textOf(id))}});
    return offered;
}

} // namespace

Reply Orders::createCheck(const Call &call)
{
    const OrderForm form = OrderForm::read(call.data);
    // Pricing keeps references to the call and the form, so both must outlive it.
    const Pricing pricing(call, form);
    if (!pricing.errors().empty())
        return {"orc_301", {{"errors", pricing.errors()}}};

    return {"orc_300",
            {{"delivery", {{"id", form.deliveryId}, {"name", call.say("delivery_" + std::to_string(form.deliveryId))}}},
             {"paysystems", paySystemsFor(call, form.deliveryId)},
             {"products", lineRecords(call, pricing.bill().products)},
             {"presents", lineRecords(call, pricing.bill().presents)},
             {"prices", pricesRecord(pricing.bill())},
             {"warnings", pricing.warnings()}}};
}

Reply Orders::createOrder(const Call &call)
{
    const OrderForm form = OrderForm::read(call.data);
    // These members belong to the order alone; reading them here refuses malformed ones before
    // anything is priced or stored.
    call.data.expectTexts({"comment", "currency", "shortchange"});
    call.data["discontCard"]["name"].text();
    call.data["isDeaf"].flag();
    const int paySystem = call.data["paysystem"]["id"].integer();

    const Pricing pricing(call, form);
    if (!pricing.errors().empty())
        return {"orc_401", {{"errors", pricing.errors()}}};
    if (entryWithId(paySystemsFor(call, form.deliveryId), paySystem).is_null())
        return {"orc_402"};

    Ledger &ledger = call.world.ledger;
    // A guest's order carries client id 0. Payment starts as Awaited only for pay systems with a
    // bank page and as OnDelivery for the others.
    const Order &order = ledger.place({.ownerId = call.catalogue().ownerId(),
                                       .clientId = call.client ? call.client->id : 0,
                                       .phone = form.phone,
                                       .locale = call.locale,
                                       .created = std::time(nullptr),
                                       .deliveryId = form.deliveryId,
                                       .dueTime = form.dueTime,
                                       .bill = pricing.bill(),
                                       .paySystem = paySystem,
                                       .payment = isPaidOnBankPage(paySystem) ? Payment::Awaited : Payment::OnDelivery,
                                       .status = intOf(at(call.rules(), {"statuses", "new"})),
                                       .request = call.data.json()});
    // A guest has no record to keep an address in, and only the courier reader fills form.address.
    if (call.client && form.deliveryId == kCourier)
        ledger.saveAddress(*call.client, form.address);
    // Fills in a missing name but does not overwrite one the client already has.
    if (call.client && call.client->name.empty())
        call.client->name = form.name;

    // The delivery id picks the text: order_accepted_1 or order_accepted_2.
    const std::string messageKey = "order_accepted_" + std::to_string(form.deliveryId);
    return {"orc_400",
            {{"item", {{"id", order.id}, {"orderHash", order.hash}, {"prices", pricesRecord(order.bill)}}},
             {"message", call.say(messageKey, {{"order", std::to_string(order.id)}})}}};
}

Reply Orders::discardOrder(const Call &call)
{
    const std::string hash = call.data["order"]["orderHash"].text();
    Order *order = call.accessibleOrder(call.data["order"]["id"]);
    // An order that is not accessible and one with another hash get the same reply.
    if (!order || order->hash != hash)
        return {"ors_701"};
    if (order->payment == Payment::Paid)
        return {"ors_702"};
    call.world.ledger.cancel(*order);
    return {"ors_700"};
}
