/*
 * Both routers call into the handlers registered by the constructor. An order fetched by id goes
 * from the server's reply to the details screen. A repeat intent puts the order into User and
 * fills the cart from there, at once when the cart is empty, otherwise after the guest agrees in
 * an alert.
 */
#include "app/HistoryOutcomes.h"

#include "app/Alerts.h"
#include "app/EventRouter.h"
#include "app/NavigationRoutes.h"
#include "app/ReplyRouter.h"
#include "core/Json.h"
#include "core/LocalesManager.h"
#include "domain/account/User.h"
#include "domain/cart/CartManager.h"
#include "transport/ApiNames.h"
#include "ui/navigation/BaseHandler.h"
#include "ui/popups/Toast.h"

namespace {

bool onGetOrdersById(const ApiEvent &event)
{
    if (event.resultCode == "ors_801") {
        Toast::showError(event.resultCode);
        return true;
    }
    // Any other code also returns true, and nothing opens.
    if (event.resultCode != "ors_800")
        return true;
    const QList<OrderDetails> orders = Json::records<OrderDetails>(event.data["items"]);
    // Only the first order is passed on, so a list of two opens the first. An empty list still
    // opens the screen, with an invalid QVariant.
    BaseHandler::root().pushScreen(Screens::ORDER_DETAILS,
                                   orders.isEmpty() ? QVariant() : QVariant::fromValue(orders.first()));
    return true;
}

bool onSendOrderReview(const ApiEvent &event)
{
    showNotice("ALERT_TITLE_" + event.resultCode, "ALERT_TEXT_" + event.resultCode);
    return true;
}

// The cart is emptied and opened also when the past order has gone meanwhile, such as when another alert closed.
void fillCartFromPastOrder()
{
    // The order is read back from User because the alert's intent does not hand it over here.
    CartManager::shared().addFromOrder(User::orderForRepeat().value_or(OrderDetails()).products);
    // showCart, unlike openCart, does not remove lines of amount 0.
    NavigationRoutes::showCart();
}

void repeatOrder(const CustomEvent &event)
{
    // Stored before the amount is tested, since both ways on read it from User.
    User::setOrderForRepeat(event.item.value<OrderDetails>());
    if (CartManager::shared().amount() == 0) {
        fillCartFromPastOrder();
        return;
    }
    createAlert({
        .title = translate("ALERT_TITLE_REPEAT_ORDER_FROM_HISTORY"),
        .text = translate("ALERT_TEXT_REPEAT_ORDER_FROM_HISTORY"),
        .buttons = {alertButton("ALERT_BUTTON_DESTROY"),
                    alertButton("ALERT_BUTTON_CONTINUE", Operations::REPEAT_ORDER_FROM_HISTORY)},
    });
}

} // namespace

HistoryOutcomes::HistoryOutcomes(EventRouter &events, ReplyRouter &replies)
{
    replies.onReply(ApiMethod::GET_ORDERS_BY_ID, onGetOrdersById);
    replies.onReply(ApiMethod::SEND_ORDER_REVIEW, onSendOrderReview);
    events.on(Screens::ORDER_DETAILS, Operations::REPEAT, repeatOrder);
    events.on(Screens::POPUP_ALERT, Operations::REPEAT_ORDER_FROM_HISTORY, [](auto &) { fillCartFromPastOrder(); });
}
