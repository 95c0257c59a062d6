/*
 * Takes a guest from a phone number to a pair of tokens and out again. A login begins with a
 * session and a code, gets its tokens once a request is signed with that code, and can renew them
 * until it is ended. Its state lives in world.logins, and authorizeAndAnswer has already compared
 * the signature wherever call.login is set.
 */
#include "api/Methods.h"

#include <iostream>

namespace {

constexpr std::size_t kShortestPhone = 10;
constexpr std::size_t kLongestPhone = 15;

Reply withNewTokens(const Call &call, Login &login, const std::string &resultCode)
{
    call.world.logins.issueTokens(login, intOf(at(call.rules(), {"tokenLifetimeSeconds"})));
    return {resultCode, {{"token", login.token}, {"refreshToken", login.refreshToken}}};
}

} // namespace

Reply Auth::sendCodeToPhone(const Call &call)
{
    call.data["account"].expect(call.data["account"].id() == call.catalogue().ownerId(), "be the owner's id");
    const std::string phone = call.data["phone"].phone();
    // Counts digits without the "+", which phone() has taken off.
    if (phone.size() < kShortestPhone || phone.size() > kLongestPhone)
        return call.refuse("cas201", "phone_invalid");

    const Login &login = call.world.logins.begin(phone);
    // The terminal stands in for the guest's phone.
    std::cout << "SMS to +" << phone << ": your code is " << login.code << std::endl;
    return {"cas200", {{"session", login.session}}};
}

Reply Auth::createTokenBySession(const Call &call)
{
    Login *login = call.world.logins.withSession(call.data["session"].text());
    if (!login || login->isEnded)
        return call.refuse("cas303", "session_unknown");
    // Stands before the signature check, so a spent session refuses even the right code. With a
    // limit of 3, the third wrong code is still answered cas301 and the next attempt cas302.
    if (login->wrongCodes >= intOf(at(call.rules(), {"wrongCodeLimit"})))
        return call.refuse("cas302", "code_attempts_spent");
    // The code travels only inside the signature.
    if (!call.isSignedBy(*login)) {
        ++login->wrongCodes;
        return call.refuse("cas301", "code_wrong");
    }
    return withNewTokens(call, *login, "cas300");
}

Reply Auth::refreshToken(const Call &call)
{
    const std::string refreshToken = call.data["refreshToken"].text();
    // An expired token is no obstacle here; only an ended or unknown login is.
    if (!call.login || call.login->isEnded)
        return {"cas401"};
    if (refreshToken.empty() || refreshToken != call.login->refreshToken)
        return {"cas402"};
    return withNewTokens(call, *call.login, "cas400");
}

Reply Auth::deleteToken(const Call &call)
{
    if (!call.login || call.login->isEnded)
        return {"cas501"};
    // From now on the session, the token and the refresh token of this login are all refused.
    call.login->isEnded = true;
    return {"cas500"};
}
