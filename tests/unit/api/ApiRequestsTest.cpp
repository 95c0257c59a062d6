/*
 * Checks the envelopes that ApiRequests builds: common fields, signature, addressed service, and
 * whether a request goes out at all. The fixture is itself the busy loader, so a test can read
 * both the returned envelope and the uids reported as busy. Shared state such as the clock, the
 * sign-in, the place and the order is set first, because the envelopes are filled from it at the
 * moment of the call.
 */
#include "api/ApiRequests.h"
#include "api/BusyLoader.h"
#include "core/Clock.h"
#include "core/Config.h"
#include "domain/account/User.h"
#include "domain/order/CurrentCheckManager.h"
#include "domain/order/CurrentOrder.h"
#include "domain/place/Place.h"
#include "support/SampleAccount.h"
#include "transport/ApiManager.h"
#include "transport/RequestManager.h"

#include <QRegularExpression>

using testing::ElementsAre;

namespace {

/// No test here runs the event loop: they look at the envelopes as they are handed to the sender.
struct Requests : testing::Test, BusyLoader {
    // Runs anew for each test, so a test starts with an empty busyUids and with itself as the
    // loader.
    Requests()
    {
        ApiManager::init("http://127.0.0.1:1/api/");
        ApiRequests::setBusyLoader(this);
    }

    void request(const RequestModel &envelope) override { busyUids << envelope.uid; }
    void removeRequestById(const QString &uid) override { busyUids.removeOne(uid); }

    QStringList busyUids;
};

// Takes the envelope by value, so stripping the common fields leaves the caller's copy whole. What
// remains is what the method itself put in, and it can be compared exactly.
QJsonObject ownData(RequestModel request)
{
    for (const char *key :
         {"holder", "owner", "lang", "time", "timestamp", "timezoneOffset", "token", "signature", "clientInfo"})
        request.data.remove(key);
    return request.data;
}

} // namespace

TEST_F(Requests, CarryTheCommonFields)
{
    // Kathmandu is 5 h 45 min ahead of UTC and the offset counts the other way: -(5 * 60 + 45) =
    // -345. tzset makes the C library read TZ again.
    qputenv("TZ", "Asia/Kathmandu");
    tzset();
    Clock::set(QDateTime({2030, 5, 6}, {18, 30}, Qt::UTC));

    // The caller's own holder and owner are passed in to show that the common ones replace them.
    const QJsonObject data = ApiRequests::sendRequest({.data = {{"holder", 1}, {"owner", 2}}}).data;
    EXPECT_EQ(data["holder"]["id"], Config::holder());
    EXPECT_EQ(data["owner"], jsonOf(R"({"id": null})"));
    EXPECT_EQ(data["lang"], "ru_RU");
    // 18:30 UTC on that day is 1904322600000 ms since the epoch. Leaving the last five digits open
    // lets the clock run on for just under 100 seconds.
    EXPECT_TRUE(data["time"].toString().contains(QRegularExpression(R"(^19043226\d{5}\.\d{4}$)")));
    // This is UTC too: in Kathmandu it is already 00:15 on 7 May.
    EXPECT_TRUE(data["timestamp"].toString().startsWith("2030-05-06 18:30:"));
    EXPECT_EQ(data["timezoneOffset"], -345);
    EXPECT_FALSE(jsonOf(data["clientInfo"].toString().toUtf8()).isEmpty());
    EXPECT_FALSE(data.contains("token") || data.contains("signature"));
}

// The expected digests were made with sha256sum.
TEST_F(Requests, Signature)
{
    // The digests below hold only for this fixed time, so sign has to leave it as given.
    const RequestModel envelope{.service = "S", .method = "M", .data = {{"time", "1.0001"}}};
    // Signing works without a sign-in as well: the token is then an empty string, not a missing
    // field.
    EXPECT_EQ(ApiRequests::sign(envelope).data["token"], "");
    EXPECT_EQ(ApiRequests::sign(envelope).data["signature"],
              "53cdc4c2c2d0cdec909174b60221de0be50bc9c515a921dfd5fa34ed21999a1a");

    signInSampleGuest();
    AuthManager::shared().setLogin({.login = "+7 (900) 123-45-67", .password = "4821"});
    EXPECT_EQ(ApiRequests::sign(envelope).data["signature"],
              "0b5ff3a38fb04fe73d080ff435d1f08a6488abe212ecdaf588ae7e9411a2ab2b");
}

TEST_F(Requests, SentAgainTheyAreSignedAnewAndAreOnTheBusyLoaderOnce)
{
    signInSampleGuest();
    const RequestModel first = ApiRequests::changePaysystem(1);

    AuthManager::shared().addAfterRefresh({.token = "token-2"});
    // The resend keeps its uid and is reported to the loader once, while token and signature are
    // made afresh.
    const RequestModel afterRefresh = ApiRequests::sendRequest(*RequestManager::getRequest(first.uid));
    EXPECT_EQ(afterRefresh.data["token"], "token-2");
    EXPECT_NE(afterRefresh.data["signature"], first.data["signature"]);
    EXPECT_THAT(busyUids, ElementsAre(first.uid));

    // Once the manager has forgotten the request and the list is empty, the same envelope counts
    // as new and its uid is reported again.
    RequestManager::remove(first.uid);
    removeRequestById(first.uid);
    ApiRequests::sendRequest(afterRefresh);
    EXPECT_THAT(busyUids, ElementsAre(first.uid));
}

TEST_F(Requests, AreNotSentWithoutWhatTheyNeed)
{
    CurrentOrder::setDeliveryId(3);
    // The initialisers make the calls, so the state they read has to be set above the array.
    const ApiRequests::Sent attempts[] = {
        ApiRequests::getProfile(),        ApiRequests::getProfileAddresses(),
        ApiRequests::getProfileOrders(),  ApiRequests::lc_getBalance(),
        ApiRequests::getTransactions(),   ApiRequests::saveProfile({.name = "Ann"}),
        ApiRequests::createCheck(),       ApiRequests::cancelOrder(),
        ApiRequests::sbs_getSavedCards(), ApiRequests::getAddressByCoords(1, 2),
    };
    // The printed difference is the index in attempts, which tells which call went out.
    for (const ApiRequests::Sent &sent : attempts)
        EXPECT_FALSE(sent) << &sent - attempts;
    EXPECT_TRUE(RequestManager::requests().isEmpty());

    signInSampleGuest();
    // No event loop runs, so this first call stays unanswered and the second one is refused.
    EXPECT_TRUE(ApiRequests::getProfileAddresses());
    EXPECT_FALSE(ApiRequests::getProfileAddresses());

    // Without an order record the request still goes, with the common fields alone.
    const RequestModel order = ApiRequests::createOrder(std::nullopt);
    EXPECT_EQ(order.method, "CreateOrder");
    EXPECT_TRUE(ownData(order).isEmpty());
    EXPECT_TRUE(order.data.contains("clientInfo"));
}

// Each row is sent twice, first signed out and then signed in. A SignedIn row such as geocode must
// carry a signature only on the second pass, while the busy expectation is the same on both.
TEST_F(Requests, SigningAndBusyPolicy)
{
    // With an owner and an order id set, cancelOrder and sbs_getSavedCards go out even before the
    // sign-in, though the test above expects both to be refused.
    Place::setOwnerInfo({.id = "5"});
    CurrentOrder::setId("9");
    enum { Never, Always, SignedIn };
    const struct {
        std::function<ApiRequests::Sent()> send;
        int signing;
        bool isBusy;
    } cases[] = {
        {ApiRequests::getObjects, Never, false},
        {ApiRequests::getStartNotifications, Never, false},
        {ApiRequests::sendCodeToPhone, Never, true},
        {ApiRequests::dvc_register, Always, false},
        {ApiRequests::createTokenBySession, Always, true},
        {ApiRequests::refreshToken, Always, false},
        {ApiRequests::deleteToken, Always, false},
        {[] { return ApiRequests::sendRecall({}); }, Always, true},
        {[] { return ApiRequests::geocode("ORDER"); }, SignedIn, true},
        {[] { return ApiRequests::createCheck(true); }, SignedIn, true},
        {[] { return ApiRequests::createOrder(std::nullopt); }, SignedIn, true},
        {[] { return ApiRequests::sendOrderReview({}); }, SignedIn, true},
        {ApiRequests::getPaymentInfo, SignedIn, true},
        {ApiRequests::getPaymentForm, SignedIn, true},
        {ApiRequests::cancelOrder, SignedIn, false},
        {ApiRequests::sbs_getSavedCards, SignedIn, false},
    };
    for (const bool isAuthed : {false, true}) {
        for (const auto &row : cases) {
            const RequestModel sent = row.send().value();
            SCOPED_TRACE(sent.method.toStdString());
            EXPECT_EQ(sent.data.contains("signature"), row.signing == Always || (row.signing == SignedIn && isAuthed));
            EXPECT_EQ(busyUids.contains(sent.uid), row.isBusy);
        }
        signInSampleGuest();
    }
}

TEST_F(Requests, PaymentGoesToTheBankOfThePaySystem)
{
    // The pay system changes with nothing set up again in between, so both payment requests have
    // to read it at each call.
    for (const auto &[id, bank] : {std::pair(16, "SberbankService"), std::pair(2, "AlfaBankService")}) {
        CurrentCheckManager::shared().setPaysystem({.id = id});
        EXPECT_EQ(ApiRequests::getPaymentInfo().service, bank);
        EXPECT_EQ(ApiRequests::getPaymentForm().service, bank);
    }
}

TEST_F(Requests, SavingAProfileSendsTheEditButStoresNothingBeforeTheServerTakesIt)
{
    User::setClient(ClientModel::fromJson(jsonOf(R"({"id": 7, "name": "Ann", "phone": "+7 900", "rank": {"id": 2}})")));
    ClientModel edited = User::client();
    edited.name = "Anna";

    // The sent form differs from the stored one: the number 7 goes as a string, "+7 900" as the
    // digits 7900, and the absent birthday as an empty string.
    EXPECT_EQ(ownData(*ApiRequests::saveProfile(edited)), jsonOf(R"({"item":
        {"id": "7", "name": "Anna", "phone": "7900", "birthday": "", "isNew": false, "rank": {"id": 2}}})"));
    EXPECT_EQ(User::client().name, "Ann");
}

TEST_F(Requests, AReviewCarriesAPhotoOnlyWhenThereIsOne)
{
    OrderReview review{.order = 9, .answers = {5, 0, 3}, .comment = "Fine"};
    // The comparison is exact, so without a photo there must be no camera key at all, and the 0
    // among the answers must be kept.
    EXPECT_EQ(ownData(ApiRequests::sendOrderReview(review)),
              jsonOf(R"({"order": 9, "answers": [5, 0, 3], "comment": "Fine"})"));
    review.photo = "\xff\xd8\xff";
    // Base64 turns three bytes into four characters, so ff d8 ff becomes /9j/ with no padding.
    EXPECT_EQ(ApiRequests::sendOrderReview(review).data["camera"], "/9j/");
}
