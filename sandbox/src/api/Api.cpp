/*
 * Turns the body of an API request into a reply record. The service and method names pick a row of
 * one table, whose access level decides how the request must be signed and whether it needs a live
 * token. The checks go from the envelope inwards, and the answering function runs last, with a
 * Call that carries the login and client found on the way. A Violation thrown at any of these
 * steps ends in answerApiRequest, which records it in the world and makes it the reply.
 */
#include "api/Api.h"

#include "api/Methods.h"

#include <algorithm>
#include <iostream>

namespace {

constexpr int kHolderId = 1001;
constexpr std::size_t kDigestLength = 64;

// Read twice: checkSigningPolicy decides by it whether a request may or must be signed, and
// authorizeAndAnswer whether it may go on without a live token.
enum class Access {
    Unsigned,
    /// Signed only while the guest is signed in.
    Anyone,
    /// Always signed, before the sign-in with an empty token.
    Signed,
    /// Signed with a live token.
    Client,
    /// Always signed; the method itself judges the session or token.
    Credentials,
};

struct Route {
    const char *service;
    const char *method;
    Access access;
    Reply (*answer)(const Call &);
};

// A function that reads call.client without a null check, as those in History do, needs
// Access::Client here, since the other levels also let requests through without a client. Where
// rows share a function, call.service and call.method still tell which name was used.
const Route kRoutes[] = {
    {"OwnerController", "GetObjects", Access::Unsigned, StartUp::getObjects},
    {"NotificationService", "GetNotifications", Access::Unsigned, StartUp::getNotifications},
    {"NotificationService", "SetInfo", Access::Unsigned, StartUp::setInfo},
    {"DeviceController", "Register", Access::Signed, StartUp::registerDevice},
    {"NotificationController", "Register", Access::Anyone, StartUp::registerPushToken},
    {"ClientAuthService", "SendCodeToPhone", Access::Unsigned, Auth::sendCodeToPhone},
    {"ClientAuthService", "CreateTokenBySession", Access::Credentials, Auth::createTokenBySession},
    {"ClientAuthService", "RefreshToken", Access::Credentials, Auth::refreshToken},
    {"ClientAuthService", "DeleteToken", Access::Credentials, Auth::deleteToken},
    {"ProfileController", "GetProfile", Access::Client, Profile::getProfile},
    {"ProfileController", "SaveProfile", Access::Client, Profile::saveProfile},
    {"ClientUserService", "GetAddresses", Access::Client, Profile::getAddresses},
    {"ClientUserService", "RemoveClientAddress", Access::Client, Profile::removeAddress},
    {"ClientUserService", "AddSocialsActivity", Access::Client, Profile::addSocialsActivity},
    {"LoyaltyController", "GetBalance", Access::Client, Profile::getBalance},
    {"LoyaltyController", "GetTransactions", Access::Client, Profile::getTransactions},
    {"PolygonService", "Geocode", Access::Anyone, Geocoder::geocode},
    {"AddressController", "Geocode", Access::Anyone, Geocoder::addressAt},
    {"OrderController", "CreateCheck", Access::Anyone, Orders::createCheck},
    {"OrderController", "CreateOrder", Access::Anyone, Orders::createOrder},
    {"OrderService", "DiscardOrder", Access::Anyone, Orders::discardOrder},
    {"ClientController", "GetOrders", Access::Client, History::getOrders},
    {"OrderService", "GetOrdersById", Access::Client, History::getOrdersById},
    {"AlfaBankService", "GetPaymentInfo", Access::Anyone, Payments::getPaymentInfo},
    {"AlfaBankService", "GetPaymentForm", Access::Anyone, Payments::getPaymentForm},
    {"AlfaBankService", "GetBindings", Access::Anyone, Payments::getSavedCards},
    {"SberbankService", "GetPaymentInfo", Access::Anyone, Payments::getPaymentInfo},
    {"SberbankService", "GetPaymentForm", Access::Anyone, Payments::getPaymentForm},
    {"SberbankService", "RegistrationOrder", Access::Anyone, Payments::getPaymentForm},
    {"SberbankService", "GetSavedCards", Access::Anyone, Payments::getSavedCards},
    {"PaymentService", "ChangePaySystem", Access::Anyone, Payments::changePaySystem},
    {"FeedbackController", "SendMessage", Access::Signed, Feedback::sendMessage},
    {"OrderService", "SendOrderReview", Access::Anyone, Feedback::sendOrderReview},
};

const Route &routeOf(const Call &call)
{
    const auto route = std::ranges::find_if(
        kRoutes, [&](const Route &route) { return call.service == route.service && call.method == route.method; });
    if (route == std::end(kRoutes))
        throw Violation("the service \"" + call.service + "\" has no such method", "s181");
    return *route;
}

void checkCommonFields(const Fields &data)
{
    // integer() takes no text, so the id sent as "1001" in quotes is refused too.
    data["holder"]["id"].expect(data["holder"]["id"].integer() == kHolderId, "be " + std::to_string(kHolderId));
    // Null means that no owner is chosen yet. It passes here, and Call::catalogue() refuses it in
    // the methods that need an owner.
    const Fields owner = data["owner"]["id"];
    owner.expect(owner.json().is_null() || owner.json().is_string(), "be a text or null");
    data["timestamp"].time();
    data["timezoneOffset"].integer();

    // Puts the dot back before the last four digits and compares: "1700000000000.1234" gives the
    // digits 17000000000001234 and then the same text again, while a missing or misplaced dot
    // gives another text. With fewer than five digits nothing would stand before the dot.
    const std::string time = data["time"].text();
    const std::string digits = digitsOf(time);
    data["time"].expect(digits.size() > 4 && time == std::string(digits).insert(digits.size() - 4, "."),
                        "be milliseconds, a dot and four digits");
    // The member is a text that itself holds JSON. Broken JSON has to become a Violation, because
    // answerApiRequest catches nothing else; hence the parse that does not throw.
    data["clientInfo"].expect(Json::parse(data["clientInfo"].text(), nullptr, false).is_object(), "hold a JSON record");
}

void checkSigningPolicy(const Fields &envelope, Access access)
{
    const Fields isSigned = envelope["isSigned"];
    const Fields data = envelope["data"];
    if (isSigned.flag()) {
        isSigned.expect(access != Access::Unsigned, "be false");
        // The token must be there but may be empty, as it is before the sign-in.
        data["token"].text();
        // Only the length is judged here. The value is compared in isSignedBy, once the login is
        // known.
        data["signature"].expect(data["signature"].text().size() == kDigestLength, "be a SHA-256 digest");
    } else {
        isSigned.expect(access == Access::Unsigned || access == Access::Anyone, "be true");
        data.expect(!data.has("token") && !data.has("signature"), "have no token and no signature");
    }
}

/// A signature without a token proves nothing and may digest whatever the guest typed last, so it is not recomputed.
Reply authorizeAndAnswer(Call &call, const Route &route)
{
    const std::string token = textOf(at(call.data.json(), {"token"}));
    call.login = call.world.logins.withToken(token);
    // A token without a login has nothing to be compared with. It passes here and is answered s152
    // below, unless the method judges credentials itself.
    if (call.login && !call.isSignedBy(*call.login))
        throw Violation("the signature is wrong", "s103");
    // Has to come before the checks for ended and expired logins: refreshToken exists to replace
    // an expired token, which would otherwise be answered s152.
    if (route.access == Access::Credentials)
        return route.answer(call);
    if (token.empty())
        return route.access == Access::Client ? Reply{"s151"} : route.answer(call);

    if (call.login && call.login->isEnded)
        return {"s151"};
    // A token of an earlier run counts as expired: the refresh then fails, and the app signs out.
    if (!call.login || call.login->token != token || call.login->tokenExpires <= std::time(nullptr))
        return {"s152"};
    // Set last, so that a method finds a client only behind a live token.
    call.client = &call.world.ledger.clientWithPhone(call.login->phone);
    return route.answer(call);
}

Reply answerEnvelope(World &world, const Fields &envelope)
{
    // The Fields in the call point into the envelope, which must therefore outlive it.
    Call call{world, envelope["service"].text(), envelope["method"].text(), envelope["data"]};
    const Route &route = routeOf(call);
    envelope["uid"].expect(!envelope["uid"].text().empty(), "not be empty");
    checkCommonFields(call.data);
    checkSigningPolicy(envelope, route.access);
    // Set before the method runs, because say() picks the language of its messages by it.
    call.locale = world.locale = call.data["lang"].text();
    return authorizeAndAnswer(call, route);
}

} // namespace

Json answerApiRequest(World &world, const HttpRequest &request)
{
    const Json envelope = Json::parse(request.body, nullptr, false);
    Reply reply;
    try {
        if (!request.isPost || !request.contentType.starts_with("application/json") || !envelope.is_object())
            throw Violation("a request must be a POST of a JSON record");
        reply = answerEnvelope(world, Fields(envelope, "request"));
    } catch (const Violation &violation) {
        world.violations.push_back("\"" + textOf(at(envelope, {"method"})) + "\": " + violation.what());
        std::cerr << "Refused " << world.violations.back() << std::endl;
        reply = {violation.resultCode, {{"message", violation.what()}}};
    }
    return {{"resultCode", reply.resultCode}, {"data", std::move(reply.data)}};
}
