/*
 * Ties the guest's sign-in and sign-out events, and the server's replies to them, to screens,
 * stored tokens and toasts. The reply about the phone code stores a session and opens LOGIN2; the
 * reply with the tokens closes the sign-in screens and asks for the account's data. The
 * ORDER_AFTER_LOGIN setting carries the wish to order across those screens. The handlers are free
 * functions, so the object itself holds no state.
 */
#include "app/SignInOutcomes.h"

#include "api/ApiRequests.h"
#include "app/EventRouter.h"
#include "app/ReplyRouter.h"
#include "core/Json.h"
#include "core/LocalesManager.h"
#include "domain/account/AuthManager.h"
#include "domain/account/User.h"
#include "transport/ApiNames.h"
#include "ui/navigation/BaseHandler.h"
#include "ui/popups/Toast.h"

#include <algorithm>

namespace {

void showRefusal(const ApiEvent &event, const QString &fallbackKey)
{
    Toast::showToast(Json::text(event.data["message"], translate(fallbackKey)));
}

/// A check is priced for whoever asked for it, so one on show goes when the guest changes. True if there was one.
bool dropShownCheck()
{
    // Only the active screen counts, so callers first remove what lies over the check.
    Root &root = BaseHandler::root();
    if (root.activeScreenId() != Screens::CHECK)
        return false;
    root.popScreen();
    return true;
}

void signInForOrder(const CustomEvent &)
{
    // A tap during a transition is ignored, or a second one could push LOGIN1 twice.
    Root &root = BaseHandler::root();
    if (root.isTransitionActive())
        return;
    User::setSettingByKey(Operations::text(Operations::ORDER_AFTER_LOGIN), true);
    root.pushScreen(Screens::LOGIN1, {}, Root::transitionLeftFunction(), Root::NoSavedState);
}

// A refusal returns true as well: it has been answered with a toast, and false would make
// ReplyRouter run the failure handler.
bool onSendCodeToPhone(const ApiEvent &event)
{
    if (event.resultCode != "cas200") {
        showRefusal(event, "dialog_text_api_error_send_code_to_phone");
        return true;
    }
    AuthManager::shared().setAuth({.session = Json::text(event.data["session"])});
    BaseHandler::root().pushScreen(Screens::LOGIN2, {}, Root::transitionLeftFunction(), Root::NoSavedState);
    Toast::showToast(translate("dialog_text_api_success_send_code_to_phone"));
    return true;
}

void leaveSignIn()
{
    // Popped one by one, the sign-in screens leave the stack down to the first screen that is none of them.
    ClStackScreenNavigator &navigator = BaseHandler::root().navigator();
    // From CHECK, LOGIN1, LOGIN2 this takes out the covered LOGIN1, and the pop then uncovers
    // CHECK.
    navigator.dropCoveredWhile([](Screens::Id id) { return id == Screens::LOGIN1 || id == Screens::LOGIN2; });
    navigator.popScreen({});
}

bool onCreateTokenBySession(const ApiEvent &event)
{
    const MAuth tokens = MAuth::fromJson(event.data.toObject());
    // Without a token the guest is not signed in: leaving the sign-in screens with the success toast would show a
    // failure as success.
    if (event.resultCode != "cas300" || tokens.token.isEmpty()) {
        showRefusal(event, "dialog_text_api_error_create_token_by_session");
        return true;
    }
    AuthManager::shared().addAfterRefresh(tokens);
    leaveSignIn();
    Toast::showToast(translate("dialog_text_api_success_create_token_by_session"));
    ApiRequests::getProfile(true);
    ApiRequests::lc_getBalance();
    // The setting is read before it is removed, so it serves one sign-in. Below, dropShownCheck()
    // stands first in the condition because wasOrdering would short-circuit it and leave the old
    // check on show.
    const QString orderAfterLogin = Operations::text(Operations::ORDER_AFTER_LOGIN);
    const bool wasOrdering = User::getSettingByKey(orderAfterLogin).toBool();
    User::removeSettingByKey(orderAfterLogin);
    if (dropShownCheck() || wasOrdering)
        ApiRequests::createCheck(true);
    ApiRequests::dvc_register();
    return true;
}

// The guest is already signed out on the device when this reply comes, so it only brings a toast.
bool onDeleteToken(const ApiEvent &event)
{
    if (event.resultCode == "cas500")
        Toast::showToast(translate("TOAST_cas500"));
    else
        Toast::showError(event.resultCode);
    return true;
}

void leaveAccount()
{
    // With PROFILE over CHECK, both go and a new check is requested without the account.
    Root &root = BaseHandler::root();
    if (root.activeScreenId() == Screens::PROFILE)
        root.popScreen();
    if (dropShownCheck())
        ApiRequests::createCheck(true);
}

} // namespace

SignInOutcomes::SignInOutcomes(EventRouter &events, ReplyRouter &replies)
{
    events.on(Screens::POPUP_INFO, Operations::LOGIN, signInForOrder);
    events.on(Screens::PROFILE, Operations::LOGOUT, [&replies](auto &) {
        // Sent before signOut() forgets the account on this device, while the token is still
        // there.
        ApiRequests::deleteToken();
        replies.signOut();
    });

    replies.onReply(ApiRequests::method_send_code_to_phone, onSendCodeToPhone);
    replies.onReply(ApiRequests::method_create_token_by_session, onCreateTokenBySession);
    replies.onReply(ApiMethod::DELETE_TOKEN, onDeleteToken);

    QObject::connect(&replies, &ReplyRouter::signedOut, leaveAccount);
}
