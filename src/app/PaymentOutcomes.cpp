#include "app/PaymentOutcomes.h"

#include "api/ApiRequests.h"
#include "app/Alerts.h"
#include "app/EventRouter.h"
#include "app/OrderEnding.h"
#include "app/ReplyRouter.h"
#include "core/Config.h"
#include "core/Json.h"
#include "core/LocalesManager.h"
#include "core/StringFormatter.h"
#include "domain/account/AuthManager.h"
#include "domain/account/FacebookManager.h"
#include "domain/order/CurrentOrder.h"
#include "transport/ApiNames.h"
#include "ui/navigation/BaseHandler.h"
#include "ui/web/BrowserScreen.h"

#include <QPointer>

namespace {

bool isBankCode(const QString &code, const QString &number)
{
    return code == "ps_alfabank_" + number || code == "ps_sberbank_" + number;
}

QString textWithOrder(const QString &key, const QString &orderId)
{
    return StringFormatter::replaceFirst(translate(key), Config::pattern_order_id, orderId);
}

AlertButton cancelButton()
{
    return alertButton("ALERT_BUTTON_CANCEL_ORDER", Operations::CANCEL_ORDER);
}

AlertButton cashButton()
{
    return alertButton("ALERT_BUTTON_PAY_BY_MONEY", Operations::PAY_BY_MONEY);
}

QList<AlertButton> allChoices()
{
    return {cancelButton(), alertButton("ALERT_BUTTON_REPEAT_PAY", Operations::REPEAT_PAY), cashButton()};
}

void showPaymentAlert(const QString &code, const QList<AlertButton> &buttons = allChoices())
{
    createAlert({.title = translate("ALERT_TITLE_" + code),
                 .icon = "alert-error",
                 .text = translate("ALERT_TEXT_" + code),
                 .buttons = buttons});
}

// The open "payment failed" alert, if any.
QPointer<AlertPopup> failureAlert;

void showPaymentFailed()
{
    failureAlert = createAlert({.title = translate("ALERT_TITLE_ERROR_REPEAT_PAY"),
                                .text = translate("ALERT_TEXT_ERROR_REPEAT_PAY"),
                                .buttons = allChoices()});
}

void closeOrder()
{
    OrderEnding::leaveCheckout();
    CurrentOrder::clear();
    ApiRequests::getProfile();
}

void showPaid(const QString &code, const QString &orderId, const QString &icon)
{
    createAlert({.title = translate("ALERT_TITLE_" + code),
                 .icon = icon,
                 .text = textWithOrder("ALERT_TEXT_" + code, orderId),
                 .buttons = {alertButton("ALERT_BUTTON_DESTROY")}});
}

void endAsPaid(const QString &code, const QString &icon = {})
{
    showPaid(code, CurrentOrder::id(), icon);
    closeOrder();
}

PaymentInfo paymentInfoOf(const ApiEvent &event)
{
    return isBankCode(event.resultCode, "100") ? PaymentInfo::fromJson(event.data.toObject()) : PaymentInfo();
}

// The payment overtook the discard. A guest who has gone on to something else meanwhile is told, but left there.
void onStateAfterDiscard(const ApiEvent &event)
{
    if (const PaymentInfo info = paymentInfoOf(event); info.canPay || !info.isPaid())
        return;
    if (OrderEnding::isCheckOpen())
        closeOrder();
    showPaid(event.resultCode + "_status_0", Json::text(event.request.data["orderId"]), "alert-success");
}

void onBankVerdict(const CustomEvent &event)
{
    if (!event.value.isValid() || event.screenType != Screens::SCREEN_TYPE_PAY || CurrentOrder::id().isEmpty())
        return;
    // Told now, a success would leave the alert that says the payment failed open over an order that ended as paid: a
    // success shown as failure. Its answer asks the server instead, which tells how the payment ended.
    if (event.value.toBool() && failureAlert)
        return;
    if (event.value.toBool())
        endAsPaid("ORDER_PAY_SUCCESS");
    else
        showPaymentFailed();
}

bool onChangePaysystem(const ApiEvent &event)
{
    if (event.resultCode == "ps_300") {
        OrderEnding::showAccepted("ALERT_TITLE_ps_300");
        closeOrder();
    } else {
        createAlert({.icon = "alert-error",
                     .text = translate("ALERT_TEXT_" + event.resultCode),
                     .buttons = {cancelButton(), alertButton("ALERT_BUTTON_REPEAT", Operations::REPEAT)},
                     .request = QVariant::fromValue(event.request)});
    }
    return true;
}

QString discardedOrderOf(const ApiEvent &event)
{
    return Json::text(event.request.data["order"]["id"]);
}

void onDiscardFailure(const ApiEvent &event)
{
    createAlert(
        {.title = translate("ALERT_TITLE_ORDER_NOT_CANCELLED"),
         .text = textWithOrder("ALERT_TEXT_ORDER_NOT_CANCELLED", discardedOrderOf(event)),
         .buttons = {alertButton("ALERT_BUTTON_DESTROY"), alertButton("ALERT_BUTTON_REPEAT", Operations::REPEAT)},
         .request = QVariant::fromValue(event.request)});
}

void onRepeat(const CustomEvent &event)
{
    if (event.item.canConvert<RequestModel>())
        ApiRequests::sendRequest(event.item.value<RequestModel>());
}

} // namespace

PaymentOutcomes::PaymentOutcomes(EventRouter &events, ReplyRouter &replies)
{
    addGuestRoutes(events);
    addReplyHandlers(replies);
    // Paid by a guest who is no longer signed in, the order need not be theirs.
    QObject::connect(&replies, &ReplyRouter::signInEnded, [] { CurrentOrder::setAwaitsPayment(false); });
}

void PaymentOutcomes::start()
{
    m_hasOpenedForm = false;
    m_wasSignedIn = AuthManager::shared().isAuthed();
    CurrentOrder::setAwaitsPayment(true);
    pay();
}

void PaymentOutcomes::addGuestRoutes(EventRouter &events)
{
    events.on(Screens::BROWSER, Operations::PAY, onBankVerdict);
    // A page that may tell either way is the server's to decide; while the order can still be paid, the form stays.
    events.on(Screens::BROWSER, Operations::UPDATE, [this](auto &) {
        if (!CurrentOrder::id().isEmpty())
            askState(Next::StayOnForm);
    });
    // Loaded once more, then the choices: asking the state and the form again for a page that never loads would
    // go round for ever.
    events.on(Screens::BROWSER, Operations::REPEAT, [this](auto &) {
        if (CurrentOrder::id().isEmpty())
            return;
        askState(std::exchange(m_mayReloadForm, false) ? Next::OpenForm : Next::OfferChoices);
    });
    events.on(Screens::BROWSER, Operations::BACK, [this](auto &) { giveUp(Next::GoBack); });

    events.on(Screens::POPUP_ALERT, Operations::REPEAT_PAY, [this](auto &) { pay(); });
    events.on(Screens::CHECK, Operations::REPEAT_PAY, [this](auto &) { pay(); });
    // A guest who has seen the form may have paid a moment ago: a paid order switched to cash would be paid twice.
    events.on(Screens::POPUP_ALERT, Operations::PAY_BY_MONEY, [this](auto &) {
        if (m_hasOpenedForm)
            askState(Next::SwitchToCash);
        else
            ApiRequests::changePaysystem(Config::paysytem_cash);
    });
    events.on(Screens::POPUP_ALERT, Operations::CANCEL_ORDER, [this](auto &) { giveUp(Next::Cancel); });
    events.on(Screens::POPUP_ALERT, Operations::REPEAT, onRepeat);
}

// A lost answer of the payment's own requests shows the router's toast only. The guest stays where they were: the
// check's send pays the waiting order again (it makes no second one), and the bank page's back still cancels it.
void PaymentOutcomes::addReplyHandlers(ReplyRouter &replies)
{
    replies.onReply(ApiMethod::GET_PAYMENT_INFO, [this](const ApiEvent &event) {
        onGetPaymentInfo(event);
        return true;
    });
    // Asked only on the way to a cancellation, the state's loss does not stop the cancellation.
    replies.onFailure(ApiMethod::GET_PAYMENT_INFO, [this](const ApiEvent &event) {
        if (event.request.isBusy && isGivingUp())
            discard();
    });
    replies.onReply(ApiMethod::GET_PAYMENT_FORM, [this](const ApiEvent &event) {
        onGetPaymentForm(event);
        return true;
    });
    replies.onReply(ApiMethod::CHANGE_PAY_SYSTEM, onChangePaysystem);
    replies.onReply(ApiMethod::DISCARD_ORDER, [this](const ApiEvent &event) {
        onDiscardOrder(event);
        return true;
    });
    // The order is cleared and the guest back at the root already, so a failed cancellation would look like a success.
    replies.onFailure(ApiMethod::DISCARD_ORDER, onDiscardFailure);
}

void PaymentOutcomes::pay()
{
    m_mayReloadForm = true;
    askState(Next::OpenForm);
}

void PaymentOutcomes::askState(Next next)
{
    m_next = next;
    ApiRequests::getPaymentInfo();
}

// A guest who has seen the form may have paid a moment ago, and the answer to a discard does not tell.
void PaymentOutcomes::giveUp(Next how)
{
    m_next = how;
    if (m_hasOpenedForm)
        m_lastQuestions.insert(CurrentOrder::id(), ApiRequests::getPaymentInfo());
    else
        discard();
}

void PaymentOutcomes::discard() const
{
    ApiRequests::cancelOrder();
    ApiRequests::getProfile();
    FacebookManager::shared().reportOrderCancelled();
    CurrentOrder::clear();
    if (m_next == Next::Cancel) {
        OrderEnding::leaveCheckout();
        ApiRequests::getProfileOrders();
    } else {
        BaseHandler::root().popScreen();
    }
}

void PaymentOutcomes::onGetPaymentInfo(const ApiEvent &event) const
{
    if (!event.request.isBusy)
        return onStateAfterDiscard(event);
    const QString &code = event.resultCode;
    const PaymentInfo info = paymentInfoOf(event);

    if (!info.canPay && info.isPaid())
        endAsPaid(code + "_status_0", "alert-success");
    else if (isGivingUp())
        discard();
    else if (!isBankCode(code, "100"))
        showPaymentAlert(code);
    else if (m_next == Next::SwitchToCash)
        ApiRequests::changePaysystem(Config::paysytem_cash);
    else if (info.canPay && m_next == Next::StayOnForm)
        return;
    else if (info.canPay && m_next == Next::OpenForm)
        ApiRequests::getPaymentForm();
    else if (info.canPay)
        showPaymentFailed();
    else if (info.isRefused())
        showPaymentAlert(code + "_status_" + QString::number(*info.status), {cancelButton(), cashButton()});
    else
        // Its one button only closes it, so the back key may close it too.
        createAlert({.title = translate("ALERT_TITLE_" + code + "_status_error"),
                     .icon = "alert-error",
                     .text = translate("ALERT_TEXT_" + code + "_status_error"),
                     .buttons = {alertButton("ALERT_BUTTON_DESTROY")}});
}

void PaymentOutcomes::onGetPaymentForm(const ApiEvent &event)
{
    const PaymentForm form = PaymentForm::fromJson(event.data.toObject());
    if (!isBankCode(event.resultCode, "600"))
        return showPaymentAlert(event.resultCode);
    // A form without an address would keep the guest waiting on an empty bank page.
    if (form.formUrl.isEmpty())
        return showPaymentAlert(event.resultCode);

    m_hasOpenedForm = true;
    const BrowserPage page = BrowserPage::ofPayment(form);
    if (auto *browser = BaseHandler::root().activeScreen<BrowserScreen>())
        browser->replacePage(page);
    else
        BaseHandler::root().pushScreen(Screens::BROWSER, QVariant::fromValue(page));
}

void PaymentOutcomes::onDiscardOrder(const ApiEvent &event)
{
    // Without the sign-in that made the order, the server need not take the request, and no code of its answer tells a
    // refusal from a cancellation: told nothing, a guest whose cancellation was refused would take it for done.
    if (m_wasSignedIn && !event.request.isSigned)
        onDiscardFailure(event);
    if (const QString orderId = discardedOrderOf(event); m_lastQuestions.contains(orderId)) {
        RequestModel question = m_lastQuestions.take(orderId);
        question.isBusy = false;
        ApiRequests::sendRequest(question);
    }
}
