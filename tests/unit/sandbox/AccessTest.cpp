/*
 * Checks who may call the sandbox and what it answers to those who may not. A Guest builds and
 * signs each request from its login record, so the tests forge, age or drop an identity by
 * changing that record or copying it. Refusals are told apart by result code. Malformed requests
 * and bad signatures are also expected in the sandbox's list of violations.
 */
#include "Guest.h"

#include <QJsonArray>

using testing::ElementsAre;
using testing::HasSubstr;

// The rows differ from a valid request in one respect each where they can: the second one, for
// instance, sends a time without the fraction that the default "1710007500000.0421" has.
TEST(SandboxAccess, RefusesAndRecordsMalformedRequests)
{
    Sandbox sandbox;
    const Guest guest{sandbox};
    const struct {
        const char *name;
        QJsonObject data;
        const char *code;
        const char *complaint;
    } cases[] = {
        {"OrderService.CreateOrder", orderData(), "s181", "no such method"},
        {"OwnerController.GetObjects", {{"time", "1710007500000"}}, "s102", "data.time"},
        {"ProfileController.GetProfile", {}, "s102", "isSigned must be true"},
        {"OrderController.CreateOrder", {}, "s102", "must have the member"},
        {"OrderController.CreateOrder", orderData(R"({"persons": 1})"), "s102", "persons must be a text"},
        {"OrderController.CreateOrder", orderData(R"({"products": [{"id": 105, "amount": -1}]})"), "s102", "amount"},
    };
    for (const auto &malformed : cases) {
        EXPECT_EQ(guest.call(malformed.name, malformed.data).code, malformed.code);
        // ElementsAre with one matcher demands exactly one violation, so this holds from case to
        // case only because taking the list also empties it.
        EXPECT_THAT(sandbox.takeViolations(),
                    ElementsAre(testing::Property(&QString::toStdString, HasSubstr(malformed.complaint))));
    }

    Guest forger{sandbox, sandbox.signIn()};
    // The signature includes a hash of the password, so changing it after the sign-in leaves a
    // good token with a signature that doesn't match. The order must be refused before it is
    // stored.
    forger.login["password"] = "0000";
    EXPECT_EQ(forger.call("OrderController.CreateOrder", orderData()).code, "s103");
    EXPECT_EQ(sandbox.takeViolations().size(), 1);
    EXPECT_TRUE(sandbox.orders().isEmpty());
}

TEST(SandboxAccess, LimitsWrongCodes)
{
    Sandbox sandbox;
    // Asks for a new code, spends the given number of wrong guesses on its session and returns the
    // result of then trying the right code.
    const auto codeAfter = [&](int wrongCodes) {
        const QJsonValue session =
            Guest{sandbox}
                .call("ClientAuthService.SendCodeToPhone", {{"account", "2001"}, {"phone", "+75550100001"}})
                .data["session"];
        const auto tryCode = [&](const QString &code) {
            // The code is never sent as a member of the data. It serves as the password in the
            // login record, and so reaches the sandbox only through the signature.
            const Guest guest{sandbox, {{"login", "75550100001"}, {"password", code}, {"session", session}}};
            return guest.call("ClientAuthService.CreateTokenBySession", {{"session", session}}).code;
        };
        for (int attempt = 0; attempt < wrongCodes; ++attempt)
            EXPECT_EQ(tryCode("9999"), "cas301");
        return tryCode(Sandbox::kSmsCode);
    };
    // After five wrong guesses even the right code is refused, and after four it is still
    // accepted. Both calls use one phone and one sandbox, so the second also shows that a new
    // session starts its own count.
    EXPECT_EQ(codeAfter(5), "cas302");
    EXPECT_EQ(codeAfter(4), "cas300");
}

TEST(SandboxAccess, TokensExpireAreReplacedAndEnd)
{
    Sandbox sandbox;
    Guest guest{sandbox, sandbox.signIn()};
    // The copy keeps the first pair of tokens while the guest's login moves on to the renewed
    // pair. Both still talk to the same sandbox.
    const Guest stale = guest;
    const auto refresh = [](const Guest &who) {
        return who.call("ClientAuthService.RefreshToken", {{"refreshToken", who.login["refreshToken"]}});
    };

    sandbox.expireTokens();
    EXPECT_EQ(guest.call("ProfileController.GetProfile").code, "s152");
    const Guest::Reply renewed = refresh(guest);
    guest.login["token"] = renewed.data["token"];
    guest.login["refreshToken"] = renewed.data["refreshToken"];
    EXPECT_EQ(guest.call("ProfileController.GetProfile").data["item"]["rank"]["discount"], 5);
    // Renewal makes both halves of the old pair useless: the old token still counts as expired,
    // and the old refresh token can't be used a second time.
    EXPECT_EQ(stale.call("ProfileController.GetProfile").code, "s152");
    EXPECT_EQ(refresh(stale).code, "cas402");

    EXPECT_EQ(guest.call("ClientAuthService.DeleteToken").code, "cas500");
    EXPECT_EQ(guest.call("ProfileController.GetProfile").code, "s151");
    EXPECT_EQ(refresh(guest).code, "cas401");
}

TEST(SandboxAccess, KeepsAClientsOrderFromOthers)
{
    Sandbox sandbox;
    const Guest owner{sandbox, sandbox.signIn()};
    const Guest stranger{sandbox, sandbox.signIn("75550100002")};
    const QJsonValue order =
        owner.call("OrderController.CreateOrder", orderData(R"({"paysystem": {"id": 2}})")).data["item"];
    const QJsonObject payment{
        {"orderId", order["id"]}, {"accountId", "2001"}, {"paySystemId", 1}, {"phone", "+75550100001"}};

    // One of the two is signed in as somebody else and the other isn't signed in at all. Knowing
    // the order's id, or even holding the whole order, must not be enough.
    for (const Guest &other : {stranger, Guest{sandbox}}) {
        EXPECT_EQ(other.call("AlfaBankService.GetPaymentForm", payment).code, "ps_alfabank_601");
        EXPECT_EQ(other.call("PaymentService.ChangePaySystem", payment).code, "ps_311");
        EXPECT_EQ(other.call("OrderService.DiscardOrder", {{"order", order}}).code, "ors_701");
    }
    const QJsonObject byId{{"orders", QJsonArray{order["id"]}}};
    EXPECT_EQ(stranger.call("OrderService.GetOrdersById", byId).code, "ors_801");
    EXPECT_EQ(owner.call("OrderService.GetOrdersById", byId).data["items"][0]["products"][0]["name"],
              "Prosciutto and rocket");
}
