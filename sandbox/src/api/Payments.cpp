/*
 * Serves two bank services with one set of methods: the service name of the call decides which pay
 * system an order must have and which prefix most reply codes carry. The methods that act on one
 * order find it through orderToPay, then refuse it step by step before they answer or change it.
 * getPaymentForm leaves a new key on the order, and changePaySystem turns a bank payment into
 * cash.
 */
#include "api/Methods.h"

namespace {

constexpr int kCash = 1;

// Any service name other than "SberbankService" counts as kAlfaCard.
int paySystemOf(const Call &call)
{
    return call.service == "SberbankService" ? kSberCard : kAlfaCard;
}

std::string bankCode(const Call &call, const std::string &number)
{
    return (paySystemOf(call) == kSberCard ? "ps_sberbank_" : "ps_alfabank_") + number;
}

// Null both when the order is not accessible and when its owner is not the one that accountId
// names, so the callers answer the two alike.
Order *orderToPay(const Call &call)
{
    const int ownerId = call.data["accountId"].id();
    Order *order = call.accessibleOrder(call.data["orderId"]);
    return order && order->ownerId == ownerId ? order : nullptr;
}

int wireStatusOf(Payment payment)
{
    switch (payment) {
    case Payment::Paid:
        return 0;
    case Payment::Refused:
        return 1;
    case Payment::Declined:
        return 2;
    // Awaited and OnDelivery both end up here as 3.
    default:
        return 3;
    }
}

} // namespace

Reply Payments::getPaymentInfo(const Call &call)
{
    const Order *order = orderToPay(call);
    if (!order)
        return {bankCode(call, "101")};
    if (order->paySystem != paySystemOf(call))
        return {bankCode(call, "102")};
    if (order->isCancelled)
        return {bankCode(call, "103")};
    return {bankCode(call, "100"), {{"can_pay", order->canBePaid()}, {"status", wireStatusOf(order->payment)}}};
}

Reply Payments::getPaymentForm(const Call &call)
{
    Order *order = orderToPay(call);
    if (!order)
        return {bankCode(call, "601")};
    if (order->paySystem != paySystemOf(call))
        return {bankCode(call, "602")};
    if (!order->canBePaid())
        return {bankCode(call, "603")};

    // Each call replaces the key, so the order then matches only the latest formUrl.
    order->formKey = randomText(32);
    const std::string &origin = call.world.content.origin();
    const std::string query = "?order=" + std::to_string(order->id);
    return {bankCode(call, "600"),
            {{"formUrl", origin + "/bank/" + order->formKey},
             {"successUrl", origin + "/payment/success" + query},
             {"failUrl", origin + "/payment/fail" + query}}};
}

Reply Payments::changePaySystem(const Call &call)
{
    const std::string phone = call.data["phone"].phone();
    const int paySystem = call.data["paySystemId"].integer();
    Order *order = orderToPay(call);
    if (!order || order->phone != phone)
        return {"ps_311"};
    if (paySystem != kCash)
        return {"ps_312"};
    if (order->payment == Payment::Paid)
        return {"ps_321"};
    if (order->isCancelled)
        return {"ps_322"};

    // The two change together: with the pay system alone changed, the payment would keep its
    // earlier state, such as Awaited.
    order->paySystem = paySystem;
    call.world.ledger.setPayment(*order, Payment::OnDelivery);
    return {"ps_300"};
}

Reply Payments::getSavedCards(const Call &call)
{
    Json items = Json::array();
    for (const Order &order : call.world.ledger.orders()) {
        const bool isOwn = call.client && order.clientId == call.client->id;
        // The list is assigned, not appended to, so three paid orders still give one card. A guest
        // owns no order here and gets an empty list.
        if (isOwn && order.payment == Payment::Paid && order.paySystem == paySystemOf(call))
            items = Json::array({{{"id", "card-" + std::to_string(order.clientId)}, {"name", "•••• 4242"}}});
    }
    return {bankCode(call, "800"), {{"items", items}}};
}
