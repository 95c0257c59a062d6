/*
 * Builds the requests about a client's account, from signing in to reviews, and passes them to
 * send or sendIfAuthed. Signing in goes in steps: the phone gets a code, the session is exchanged
 * for a token, and the refresh token serves to renew it. These steps read their input from
 * AuthManager, so it has to be stored there before the call. Methods that return Sent may give no
 * request, which callers have to allow for.
 */
#include "api/ApiRequests.h"

#include "core/AppManager.h"
#include "core/Config.h"
#include "core/DateTime.h"
#include "core/StringFormatter.h"
#include "domain/account/AuthManager.h"
#include "domain/account/ClientModel.h"
#include "transport/ApiNames.h"
#include "transport/RequestManager.h"

#include <QJsonArray>

RequestModel ApiRequests::sendCodeToPhone()
{
    const QString phone = StringFormatter::getPlusPhoneNumber(AuthManager::shared().auth().login);
    return send(ApiService::CLIENT_AUTH, method_send_code_to_phone, Signed::Never, Busy,
                {{"account", ownerId()}, {"phone", phone}});
}

// The SMS code travels only inside the signature.
RequestModel ApiRequests::createTokenBySession()
{
    return send(ApiService::CLIENT_AUTH, method_create_token_by_session, Signed::Always, Busy,
                {{"session", AuthManager::shared().auth().session}});
}

RequestModel ApiRequests::refreshToken()
{
    // Quiet, unlike the two sign-in requests above, which are sent as Busy.
    return send(ApiService::CLIENT_AUTH, ApiMethod::REFRESH_TOKEN, Signed::Always, Quiet,
                {{"refreshToken", AuthManager::shared().auth().refreshToken}});
}

RequestModel ApiRequests::deleteToken()
{
    return send(ApiService::CLIENT_AUTH, ApiMethod::DELETE_TOKEN, Signed::Always, Quiet);
}

ApiRequests::Sent ApiRequests::getProfile(bool busy)
{
    return sendIfAuthed(ApiController::PROFILE, ApiMethod::GET_PROFILE, busy);
}

ApiRequests::Sent ApiRequests::saveProfile(const ClientModel &profile)
{
    // The whole profile is sent as one item, so one that is not loaded is held back instead of
    // going out incomplete.
    if (!profile.isLoaded())
        return std::nullopt;
    return send(ApiController::PROFILE, ApiMethod::SAVE_PROFILE, Signed::Always, Busy, {{"item", profile.toJson()}});
}

ApiRequests::Sent ApiRequests::getProfileAddresses(bool busy)
{
    // When checkRequest answers true for the address list, no further request is made and the
    // caller gets nullopt.
    if (RequestManager::checkRequest(ApiService::CLIENT_USER, ApiMethod::GET_ADDRESSES))
        return std::nullopt;
    return sendIfAuthed(ApiService::CLIENT_USER, ApiMethod::GET_ADDRESSES, busy);
}

RequestModel ApiRequests::removeClientAddress(const QString &id)
{
    return send(ApiService::CLIENT_USER, ApiMethod::REMOVE_CLIENT_ADDRESS, Signed::Always, Busy, {{"address", id}});
}

ApiRequests::Sent ApiRequests::getProfileOrders(bool busy)
{
    constexpr int kBackwards = 2;
    // Read once, so that both time fields of the page hold the same moment.
    const QString now = DateTime::getUtcTimestampFromDate(AppManager::shared().now());
    const QJsonObject firstPage{
        {"offset", now},           {"offsetItem", 0},
        {"direction", kBackwards}, {"amount", Config::LOADDING_LIST_ITEMS_AMOUNT},
        {"updateFrom", now},       {"updateItem", 0},
    };
    return sendIfAuthed(ApiController::CLIENT, ApiMethod::GET_ORDERS, busy, firstPage);
}

RequestModel ApiRequests::getOrdersById(const QString &id)
{
    // The request carries a list even for one order: the id "15" goes out as ["15"], still a
    // string.
    return send(ApiService::ORDER, ApiMethod::GET_ORDERS_BY_ID, Signed::Always, Busy, {{"orders", QJsonArray{id}}});
}

ApiRequests::Sent ApiRequests::lc_getBalance()
{
    // The caller has no busy flag to set here; the balance and the transactions are both requested
    // as Quiet.
    return sendIfAuthed(controller_loyalty, method_get_balance, Quiet);
}

ApiRequests::Sent ApiRequests::getTransactions()
{
    return sendIfAuthed(ApiController::LOYALTY, ApiMethod::GET_TRANSACTIONS, Quiet);
}

RequestModel ApiRequests::addSocialsActivity(const QJsonObject &record)
{
    // The record goes out unchanged as the data of the request, so its keys are up to the caller.
    return send(ApiService::CLIENT_USER, ApiMethod::ADD_SOCIALS_ACTIVITY, Signed::Always, Busy, record);
}

RequestModel ApiRequests::sendRecall(const FeedbackMessage &message)
{
    return send(ApiController::FEEDBACK, ApiMethod::SEND_MESSAGE, Signed::Always, Busy,
                {{"message", message.toJson()}});
}

RequestModel ApiRequests::sendOrderReview(const OrderReview &review)
{
    // The review's own fields are the data, with no key around them as in sendRecall. The signing
    // mode also differs: WhileAuthed here, Always there.
    return send(ApiService::ORDER, ApiMethod::SEND_ORDER_REVIEW, Signed::WhileAuthed, Busy, review.toJson());
}
