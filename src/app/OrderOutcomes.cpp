#include "app/OrderOutcomes.h"

#include "api/ApiRequests.h"
#include "app/Alerts.h"
#include "app/OrderEnding.h"
#include "app/ReplyRouter.h"
#include "core/Config.h"
#include "core/Json.h"
#include "core/LocalesManager.h"
#include "core/UserDefaultsManager.h"
#include "domain/account/FacebookManager.h"
#include "domain/cart/CartManager.h"
#include "domain/catalogue/ProductsManager.h"
#include "domain/order/CurrentCheckManager.h"
#include "domain/order/CurrentOrder.h"
#include "transport/ApiNames.h"
#include "ui/navigation/BaseHandler.h"
#include "ui/popups/InfoPopup.h"
#include "ui/popups/PopupLayer.h"

namespace {

InfoPopup::Message messageOf(const OrderError &error)
{
    QStringList names;
    for (const int id : error.items) {
        if (const MProduct product = ProductsManager::shared().getProduct(id); product.id)
            names.append(translate(product.name));
    }
    return {.text = error.description + ' ' + names.join(", "), .id = error.id};
}

void showOrderErrorsFor(const QJsonValue &data)
{
    QList<InfoPopup::Message> messages;
    for (const OrderError &error : Json::records<OrderError>(data["errors"]))
        messages.append(messageOf(error));
    if (!messages.isEmpty())
        routeReportsOf(PopupLayer::open<InfoPopup>(translate("popup_info_title_order_create_error"), messages));
}

void showRefusal(const QString &code)
{
    showNotice("ALERT_TITLE_" + code, "ALERT_TEXT_" + code, "ALERT_BUTTON_OK");
}

void showCheck(const QJsonObject &check)
{
    CurrentCheckManager::shared().add(check);
    Root &root = BaseHandler::root();
    if (root.activeScreenId() == Screens::CHECK)
        root.refreshActiveScreen();
    else
        root.pushScreen(Screens::CHECK, {}, Root::transitionLeftFunction(), Root::NoSavedState);
}

// Told only of a fault, the guest would take an order that the server may have made for one that failed, a success
// shown as failure, and send it again to have it made twice. The history shows which it was.
void warnOfUnconfirmedOrder()
{
    createAlert({.title = translate("ALERT_TITLE_ORDER_UNCONFIRMED"),
                 .text = translate("ALERT_TEXT_ORDER_UNCONFIRMED"),
                 .buttons = {alertButton("ALERT_BUTTON_OK")}});
    ApiRequests::getProfileOrders();
}

} // namespace

OrderOutcomes::OrderOutcomes(EventRouter &events, ReplyRouter &replies, ClStackScreenNavigator &navigator)
    : m_payment(events, replies)
{
    replies.onReply(ApiMethod::CREATE_CHECK, [this](const ApiEvent &event) { return onCreateCheck(event); });
    replies.onReply(ApiMethod::CREATE_ORDER, [this](const ApiEvent &event) { return onCreateOrder(event); });
    replies.onFailure(ApiMethod::CREATE_ORDER, [](const ApiEvent &event) {
        if (event.type != ApiEvent::SUCCESS || event.resultCode.isEmpty())
            warnOfUnconfirmedOrder();
    });

    // Queued, so that whatever has uncovered the check is finished first.
    connect(&replies, &ReplyRouter::signInEnded, this, [this] { m_isCheckOutdated = true; });
    connect(&replies, &ReplyRouter::signInEnded, this, &OrderOutcomes::dropOutdatedCheck, Qt::QueuedConnection);
    connect(&navigator, &ClStackScreenNavigator::activeScreenChanged, this, &OrderOutcomes::dropOutdatedCheck,
            Qt::QueuedConnection);
    connect(&PopupLayer::shared(), &PopupLayer::popupsChanged, this, &OrderOutcomes::dropOutdatedCheck,
            Qt::QueuedConnection);
}

// A check holds the discount and the presents of the guest who was signed in. Sent without them, the order would cost
// more than it says, so it is asked for again.
void OrderOutcomes::dropOutdatedCheck()
{
    if (!m_isCheckOutdated || !OrderEnding::isCheckOpen())
        return;
    BaseHandler::root().popScreen();
    ApiRequests::createCheck(true);
}

bool OrderOutcomes::onCreateCheck(const ApiEvent &event)
{
    if (event.resultCode == "orc_300") {
        m_isCheckOutdated = false;
        showCheck(event.data.toObject());
    } else if (event.resultCode == "orc_301") {
        showOrderErrorsFor(event.data);
    } else if (event.resultCode == "orc_302") {
        showRefusal(event.resultCode);
    } else {
        return false;
    }
    return true;
}

bool OrderOutcomes::onCreateOrder(const ApiEvent &event)
{
    if (event.resultCode == "orc_400")
        onOrderTaken(event);
    else if (event.resultCode == "orc_401")
        showOrderErrorsFor(event.data);
    else if (event.resultCode == "orc_402")
        showRefusal(event.resultCode);
    else
        // A reply without a code may come from an order that was made, which the failure handler warns of.
        return false;
    return true;
}

void OrderOutcomes::onOrderTaken(const ApiEvent &event)
{
    const CreatedOrder order = CreatedOrder::fromJson(event.data.toObject());
    // The pay system sent decides: a check arriving while the order is in flight resets the store's, and a card order
    // would end as a cash order, its cart cleared and "accepted" shown while it waits unpaid.
    const MPaysystem paysystem = MPaysystem::fromJson(event.request.data["paysystem"].toObject());
    const bool isPaidOnBankPage = paysystem.id == Config::paysytem_alfa || paysystem.id == Config::paysystem_sber;
    // A bank form asked for without an order id would take a payment for no order.
    if (isPaidOnBankPage && (order.id.isEmpty() || order.id == "0"))
        return warnOfUnconfirmedOrder();

    CurrentOrder::setCreated(order);
    FacebookManager::shared().reportOrderCreated();
    if (CartManager::shared().amountOfPresents() > 0)
        UserDefaultsManager::shared().setValueForKey(Config::setting_isShown_firstPresent, true);

    CurrentCheckManager::shared().setPaysystem(paysystem);
    if (isPaidOnBankPage) {
        m_payment.start();
        ApiRequests::sbs_getSavedCards();
    } else {
        OrderEnding::showAccepted("ALERT_TITLE_orc_400");
        OrderEnding::leaveCheckout();
    }
    ApiRequests::getProfile();
    ApiRequests::getProfileOrders();
    ApiRequests::getProfileAddresses();
}
