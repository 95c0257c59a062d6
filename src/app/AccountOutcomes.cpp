/*
 * Carries the server's replies about the account into the local stores and tells the guest how it
 * went. The constructor ties one handler to each request method, and a handler compares the result
 * code with the one that means success for its method. Most handlers show an error toast for
 * another code and return true; those for the balance and the transactions return false and show
 * nothing. A loaded profile starts a second round, as it asks for the saved cards and the
 * transactions, whose replies come back to handlers here.
 */
#include "app/AccountOutcomes.h"

#include "api/ApiRequests.h"
#include "app/ReplyRouter.h"
#include "core/Json.h"
#include "core/LocalesManager.h"
#include "domain/account/App.h"
#include "domain/account/FacebookManager.h"
#include "domain/account/LoyaltyManager.h"
#include "domain/account/OrdersManager.h"
#include "domain/account/User.h"
#include "domain/order/PayCards.h"
#include "transport/ApiNames.h"
#include "ui/navigation/BaseHandler.h"
#include "ui/popups/Toast.h"

namespace {

// Shared by loading and saving. The write takes no argument, so the client has to be set before
// it.
void takeProfile(const ApiEvent &event)
{
    User::setClient(ClientModel::fromJson(event.data["item"].toObject()));
    App::writeToStorage();
}

bool onGetProfile(const ApiEvent &event)
{
    if (event.resultCode == "prc200") {
        takeProfile(event);
        // Reads the id from the client that takeProfile has just set, so it must come after it. An
        // id that is not a number becomes 0.
        FacebookManager::shared().setClientId(User::client().id.toInt());
        // Neither request is certain to go out: this one needs a chosen owner and the next one a
        // signed-in guest.
        ApiRequests::sbs_getSavedCards();
        ApiRequests::getTransactions();
    } else {
        // A failed load puts an empty client in place, so the refresh below does not show the
        // earlier profile.
        User::setClient({});
        Toast::showError(event.resultCode);
    }
    BaseHandler::root().refreshActiveScreen();
    return true;
}

bool onSaveProfile(const ApiEvent &event)
{
    // A refused save leaves the held profile and the active screen as they were. On success the
    // profile is taken from the reply, not from what was sent.
    if (event.resultCode != "prc300") {
        Toast::showError(event.resultCode);
        return true;
    }
    takeProfile(event);
    Toast::showToast(translate("TOAST_prc300"));
    BaseHandler::root().refreshActiveScreen();
    return true;
}

bool onGetAddresses(const ApiEvent &event)
{
    if (event.resultCode == "cus800")
        User::setAddressHistory(event.data["items"]);
    else
        Toast::showError(event.resultCode);
    // Set after an error too: the flag tells that an answer has come, not that there are
    // addresses.
    User::setIsCheckedProfileAddresses(true);
    return true;
}

bool onRemoveClientAddress(const ApiEvent &event)
{
    if (event.resultCode != "cus_1300") {
        Toast::showError(event.resultCode);
        return true;
    }
    // The id to drop is read from the request that the reply answers, so that request has to keep
    // its "address" field.
    User::removeAddressById(Json::integer(event.request.data["address"]));
    Toast::showToast(translate("TOAST_cus_1300"));
    return true;
}

bool onGetOrders(const ApiEvent &event)
{
    if (event.resultCode == "clc_200")
        OrdersManager::shared().add(event.data["items"]);
    else
        Toast::showError(event.resultCode);
    return true;
}

bool onGetBalance(const ApiEvent &event)
{
    if (event.resultCode != "lc_1100")
        return false;
    LoyaltyManager::shared().setTotal(Json::integer(event.data["item"]["balance"]));
    return true;
}

bool onGetTransactions(const ApiEvent &event)
{
    if (event.resultCode != "loc_200")
        return false;
    LoyaltyManager::shared().add(event.data["items"]);
    // This reply carries the total as well, so between it and the balance reply the later one
    // decides the total shown.
    LoyaltyManager::shared().setTotal(Json::integer(event.data["balance"]));
    return true;
}

// The saved cards are the ones that this reply lists; any other answer leaves none to offer.
bool onGetSavedCards(const ApiEvent &event)
{
    PayCards::setItems(event.resultCode == "ps_sberbank_800" ? event.data["items"] : QJsonValue());
    return true;
}

} // namespace

// The handlers are free functions that hold nothing of this object, so the routes do not depend on
// its lifetime.
AccountOutcomes::AccountOutcomes(ReplyRouter &replies)
{
    replies.onReply(ApiMethod::GET_PROFILE, onGetProfile);
    replies.onReply(ApiMethod::SAVE_PROFILE, onSaveProfile);
    replies.onReply(ApiMethod::GET_ADDRESSES, onGetAddresses);
    replies.onReply(ApiMethod::REMOVE_CLIENT_ADDRESS, onRemoveClientAddress);
    replies.onReply(ApiMethod::GET_ORDERS, onGetOrders);
    replies.onReply(ApiRequests::method_get_balance, onGetBalance);
    replies.onReply(ApiMethod::GET_TRANSACTIONS, onGetTransactions);
    replies.onReply(ApiMethod::get_saved_cards, onGetSavedCards);
}
