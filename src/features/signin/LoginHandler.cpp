/*
 * Writes the input into the login record and then sends the request of that step. The requests are
 * given no arguments, so the record has to be set before the call.
 */
#include "features/signin/LoginHandler.h"

#include "api/ApiRequests.h"
#include "core/StringFormatter.h"
#include "domain/account/AuthManager.h"
#include "ui/web/BrowserScreen.h"

void LoginHandler::perform(const CustomEvent &event)
{
    AuthManager &login = AuthManager::shared();
    switch (event.operation) {
    case Operations::PIN:
        login.setLogin({.login = StringFormatter::getNumberString(event.value.toString())});
        ApiRequests::sendCodeToPhone();
        break;
    case Operations::LOGIN:
        // The record is built anew, so the number from the first step is copied over; otherwise
        // the code would be stored with an empty login.
        login.setLogin({.login = login.auth().login, .password = event.value.toString()});
        ApiRequests::createTokenBySession();
        break;
    case Operations::CONFIDENCE:
        BrowserScreen::openPolicy();
        break;
    default:
        break;
    }
}
