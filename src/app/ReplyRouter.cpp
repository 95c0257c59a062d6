#include "app/ReplyRouter.h"

#include "api/ApiRequests.h"
#include "api/BusyLoader.h"
#include "core/Config.h"
#include "domain/account/AuthManager.h"
#include "domain/account/SignOut.h"
#include "domain/cart/CartManager.h"
#include "transport/ApiManager.h"
#include "transport/ApiNames.h"
#include "transport/RequestManager.h"
#include "ui/navigation/BaseHandler.h"
#include "ui/navigation/BaseScreen.h"
#include "ui/popups/Toast.h"

namespace {

const QString kTokenExpired = QStringLiteral("s152");

// An expired token comes here only when the request cannot wait for a new one.
bool isSilent(const ApiEvent &event)
{
    static const QStringList silentCodes{"s102", "s103", "s151", kTokenExpired, "s181"};
    return event.type == ApiEvent::SUCCESS && silentCodes.contains(event.resultCode);
}

// Refused for its token and not carried out. Without a word, the guest who waited could take an order that was never
// sent for a sent one.
void tellNotCarriedOut()
{
    Toast::showFault();
}

QList<RequestModel> waitingRequests()
{
    QList<RequestModel> waiting;
    for (const RequestManagerModel &record : RequestManager::requests()) {
        if (record.state == Config::app_state_waiting_for_refresh)
            waiting.append(record.request);
    }
    return waiting;
}

// The screen that is active once the outcome has run, so that a screen that it opened hears what opened it.
void tellScreens(const ApiEvent &event)
{
    StackScreen *screen = BaseHandler::root().navigator().activeScreen();
    if (screen && (screen->id() == Screens::LOAD || (!event.uid.isEmpty() && qobject_cast<BaseScreen *>(screen))))
        screen->api_eventHandler(event);
}

} // namespace

void ReplyRouter::api_eventHandler(const ApiEvent &event)
{
    const bool isRefresh = event.request.method == ApiMethod::REFRESH_TOKEN;
    if (isRefresh && RequestManager::getRequest(event.uid))
        onRefreshToken(event);
    else if (isRefresh || event.resultCode != kTokenExpired || !waitForNewToken(event))
        conclude(event);
    tellScreens(event);
}

// The request stays registered and on the busy popup, so the guest cannot send it a second time meanwhile.
bool ReplyRouter::waitForNewToken(const ApiEvent &event)
{
    // Without a sign-in there is no refresh token, and the refused refresh would sign out the sign-in under way: the
    // code just sent would no longer work. A sign-out sent again under a newer token would end a sign-in made since on
    // the server, while the app shows the guest as signed in.
    if (!AuthManager::shared().isAuthed() || event.request.method == ApiMethod::DELETE_TOKEN ||
        m_hasWaited.contains(event.uid))
        return false;
    m_hasWaited.insert(event.uid);

    const bool isRefreshing =
        RequestManager::checkRequest(ApiService::CLIENT_AUTH, ApiMethod::REFRESH_TOKEN).has_value();
    RequestManager::setRecordState(event.uid, Config::app_state_waiting_for_refresh);
    if (!isRefreshing)
        ApiRequests::refreshToken();
    return true;
}

void ReplyRouter::onRefreshToken(const ApiEvent &event)
{
    release(event.uid);
    if (event.resultCode == "cas400") {
        AuthManager::shared().addAfterRefresh(MAuth::fromJson(event.data.toObject()));
        for (const RequestModel &request : waitingRequests()) {
            RequestManager::setRecordState(request.uid);
            ApiRequests::sendRequest(request);
        }
    } else if (event.type == ApiEvent::SUCCESS) {
        // Only the server can end a sign-in; a lost connection cannot. Either way no waiting request is left for good.
        if (!isSilent(event))
            Toast::showError(event.resultCode);
        else if (std::ranges::any_of(waitingRequests(), &RequestModel::isBusy))
            tellNotCarriedOut();
        AuthManager::shared().clearWithLogin();
        failWaitingRequests();
        // Left in the cart, the presents would go into an order that no account pays for in points.
        CartManager::shared().clearPresents();
        emit signInEnded();
    } else {
        Toast::showFault();
        failWaitingRequests();
    }
    forget(event.uid);
}

void ReplyRouter::failWaitingRequests()
{
    for (const RequestModel &request : waitingRequests()) {
        const ApiEvent failure{ApiEvent::SUCCESS, kTokenExpired, request.uid, request};
        release(request.uid);
        fail(failure);
        forget(request.uid);
        tellScreens(failure);
    }
}

void ReplyRouter::conclude(const ApiEvent &event)
{
    // Whatever the answer, no request stays on the busy popup.
    release(event.uid);
    if (event.type != ApiEvent::SUCCESS)
        Toast::showFault();
    else if (event.resultCode == kTokenExpired && event.request.isBusy)
        tellNotCarriedOut();
    // A request that has left the registry has been abandoned, and its late reply has no outcome.
    if (RequestManager::getRequest(event.uid))
        reachOutcome(event);
    forget(event.uid);
}

void ReplyRouter::reachOutcome(const ApiEvent &event) const
{
    const ReplyHandler handler = m_replyHandlers.value(event.request.method);
    if (event.type != ApiEvent::SUCCESS) {
        fail(event);
    } else if (isSilent(event)) {
        // No outcome; but the loading screen, which has no busy popup to come down, is not left waiting for good.
        if (const FailureHandler silence = m_silenceHandlers.value(event.request.method))
            silence(event);
    } else if (handler && !handler(event)) {
        fail(event);
    }
}

void ReplyRouter::fail(const ApiEvent &event) const
{
    if (const FailureHandler handler = m_failureHandlers.value(event.request.method))
        handler(event);
}

void ReplyRouter::release(const QString &uid)
{
    m_busyLoader.removeRequestById(uid);
    m_hasWaited.remove(uid);
}

void ReplyRouter::forget(const QString &uid)
{
    RequestManager::remove(uid);
}

void ReplyRouter::cancel(const QString &method)
{
    while (cancelFirst(method)) {
    }
}

bool ReplyRouter::cancelFirst(const QString &method)
{
    const QList<RequestManagerModel> records = RequestManager::requests();
    const auto found = std::ranges::find(records, method, [](const auto &record) { return record.request.method; });
    if (found == records.end())
        return false;
    ApiManager::cancel(found->uid());
    release(found->uid());
    forget(found->uid());
    return true;
}

void ReplyRouter::signOut()
{
    // Answers still on their way would write the signed-out guest's profile, addresses or orders back into the stored
    // state, as if they were still signed in.
    for (const QString &method :
         {ApiMethod::REFRESH_TOKEN, ApiMethod::GET_PROFILE, ApiMethod::SAVE_PROFILE, ApiMethod::GET_ADDRESSES,
          ApiMethod::REMOVE_CLIENT_ADDRESS, ApiMethod::GET_ORDERS, ApiMethod::GET_ORDERS_BY_ID,
          ApiMethod::GET_TRANSACTIONS, ApiRequests::method_get_balance, ApiMethod::get_saved_cards})
        cancel(method);
    failWaitingRequests();
    signOutLocally();
    emit signInEnded();
    emit signedOut();
}
