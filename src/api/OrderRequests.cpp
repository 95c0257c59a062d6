/*
 * Sends the requests that locate an address, price and create an order, pay for it and cancel it.
 * Most values are read from the current order and the chosen pay system at the moment of the call,
 * so those have to be up to date first. Each request is signed while the guest is signed in and
 * goes out unsigned otherwise. Operations that can give none check their condition before send, so
 * nothing is filed or shown as busy in that case.
 */
#include "api/ApiRequests.h"

#include "core/Config.h"
#include "core/StringFormatter.h"
#include "domain/order/CurrentCheckManager.h"
#include "domain/order/CurrentOrder.h"
#include "domain/order/OrderRecord.h"
#include "transport/ApiNames.h"

namespace {

// A pay system other than the one compared here leads to ALFABANK. The choice is made anew on each
// call, so getPaymentInfo and getPaymentForm go to the same bank only while the pay system stays
// the same between them.
QString bankService()
{
    const bool isSber = CurrentCheckManager::shared().paysystem().id == Config::paysystem_sber;
    return isSber ? ApiService::SBERBANK : ApiService::ALFABANK;
}

} // namespace

RequestModel ApiRequests::geocode(const QString &operation)
{
    const QJsonObject data{
        {"operation", operation},
        {"address", CurrentOrder::getAddressName()},
        {"city", CurrentOrder::city().toJson()},
    };
    return send(ApiService::POLYGON, ApiMethod::GEOCODE, Signed::WhileAuthed, Busy, data);
}

ApiRequests::Sent ApiRequests::getAddressByCoords(double lat, double lng)
{
    // sendRequest would accept a missing owner and send a null id, so the check has to be made
    // here.
    if (ownerId().isNull())
        return std::nullopt;
    return send(ApiController::ADDRESS, ApiMethod::GEOCODE, Signed::WhileAuthed, Quiet,
                {{"latlng", QJsonObject{{"lat", lat}, {"lng", lng}}}});
}

ApiRequests::Sent ApiRequests::createCheck(bool busy)
{
    // The record is composed afresh from the current order, whereas createOrder sends the record
    // that its caller hands over.
    const std::optional<QJsonObject> order = composeOrderRecord(CurrentOrder::deliveryId());
    if (!order)
        return std::nullopt;
    return send(ApiController::ORDER, ApiMethod::CREATE_CHECK, Signed::WhileAuthed, busy, *order);
}

RequestModel ApiRequests::createOrder(const std::optional<QJsonObject> &order)
{
    return send(ApiController::ORDER, ApiMethod::CREATE_ORDER, Signed::WhileAuthed, Busy,
                order.value_or(QJsonObject()));
}

ApiRequests::Sent ApiRequests::cancelOrder()
{
    if (CurrentOrder::id().isEmpty())
        return std::nullopt;
    // The id and the hash are both read from the current order, so neither may be cleared before
    // this call.
    return send(ApiService::ORDER, ApiMethod::DISCARD_ORDER, Signed::WhileAuthed, Quiet,
                {{"order", QJsonObject{{"id", CurrentOrder::id()}, {"orderHash", CurrentOrder::hash()}}}});
}

RequestModel ApiRequests::getPaymentInfo()
{
    // The order id is sent as it stands, without a check for an empty one, so the created order's
    // id has to be in CurrentOrder by now.
    return send(bankService(), ApiMethod::GET_PAYMENT_INFO, Signed::WhileAuthed, Busy,
                {{"orderId", CurrentOrder::id()}, {"accountId", ownerId()}});
}

RequestModel ApiRequests::getPaymentForm()
{
    return send(bankService(), ApiMethod::GET_PAYMENT_FORM, Signed::WhileAuthed, Busy,
                {{"orderId", CurrentOrder::id()}, {"accountId", ownerId()}});
}

RequestModel ApiRequests::changePaysystem(int paySystem)
{
    // The new pay system is taken from the argument and is not stored here, so bankService() keeps
    // its earlier answer until CurrentCheckManager is changed.
    const QJsonObject data{
        {"orderId", CurrentOrder::id()},
        {"accountId", ownerId()},
        {"paySystemId", paySystem},
        {"phone", StringFormatter::getPlusPhoneNumber(CurrentOrder::phone())},
    };
    return send(ApiService::PAYMENT, ApiMethod::CHANGE_PAY_SYSTEM, Signed::WhileAuthed, Busy, data);
}

ApiRequests::Sent ApiRequests::sbs_getSavedCards()
{
    if (ownerId().isNull())
        return std::nullopt;
    return send(ApiService::SBERBANK, ApiMethod::get_saved_cards, Signed::WhileAuthed, Quiet);
}

RequestModel ApiRequests::sbs_registerOrder(const QString &orderId, const std::optional<QString> &cardId)
{
    // Without a card, "bindingId" is sent as null rather than left out. The order id comes from
    // the caller, not from CurrentOrder.
    return send(
        ApiService::SBERBANK, ApiMethod::registration_order, Signed::WhileAuthed, Quiet,
        {{"orderId", orderId}, {"accountId", ownerId()}, {"bindingId", cardId ? QJsonValue(*cardId) : QJsonValue()}});
}

RequestModel ApiRequests::getBindings(bool busy)
{
    // Goes to this bank whatever pay system is chosen, and without an owner it is still sent, with
    // a null account id.
    return send(ApiService::ALFABANK, ApiMethod::GET_BINDINGS, Signed::WhileAuthed, busy, {{"accountId", ownerId()}});
}
