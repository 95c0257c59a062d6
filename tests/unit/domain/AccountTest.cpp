#include "core/Config.h"
#include "core/DocumentsManager.h"
#include "core/Folders.h"
#include "core/Json.h"
#include "core/LocalesManager.h"
#include "domain/account/AddressLabel.h"
#include "domain/account/App.h"
#include "domain/account/LoyaltyManager.h"
#include "domain/account/OrdersManager.h"
#include "domain/account/SignOut.h"
#include "domain/account/User.h"
#include "domain/cart/CartManager.h"
#include "domain/order/CurrentOrder.h"
#include "domain/order/PayCards.h"
#include "domain/place/FileManager.h"
#include "support/SampleAccount.h"
#include "support/StandInStore.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

const QString kStateFile = "state.json";
// This is the complete record that the separate sign-in steps of the first test must add up to.
const MAuth kSignedIn{"79001234567", "4821", "refresh-1", "session-1", "token-1"};

// The store is installed before each test body runs. Deleting the keyring folder makes the store
// unavailable, and creating it again brings the store back.
struct LoginRecord : testing::Test {
    LoginRecord() { ProtectedStore::install(std::make_unique<StandInStore>(keyring.path())); }

    // A new manager has none of the shared one's memory, so it shows what was really kept.
    static MAuth atNextStart() { return AuthManager().auth(); }

    QTemporaryDir keyring;
    DocumentsManager &documents = DocumentsManager::shared();
};

// The file has to be in place before App reads it. Raw bytes are written so that a test can supply
// text that is not JSON.
void startWith(const QByteArray &state)
{
    DocumentsManager::shared().writeFile(Folders::storage() + '/' + kStateFile, state);
    App::init(kStateFile);
    App::readFromStorage();
}

// Reading the document back, rather than App's fields, shows exactly which keys and nulls are
// stored.
QJsonObject writtenState()
{
    App::writeToStorage();
    return DocumentsManager::shared().read(kStateFile).toObject();
}

} // namespace

TEST_F(LoginRecord, FollowsASignInAndIsKeptInTheStoreAlone)
{
    AuthManager &manager = AuthManager::shared();
    manager.setLogin({.login = "79001234567"});
    manager.setAuth({.session = "session-1"});
    // Each step supplies some of the fields and must leave the others alone; login, password and
    // session do not yet count as signed in.
    manager.setLogin({.login = "79001234567", .password = "4821"});
    EXPECT_FALSE(manager.isAuthed());
    manager.addAfterRefresh(MAuth::fromJson(jsonOf(R"({"token": "token-1", "refreshToken": "refresh-1"})")));
    EXPECT_TRUE(manager.isAuthed());
    EXPECT_EQ(atNextStart(), kSignedIn);
    // An empty storage folder shows that no copy of the record was written as an ordinary
    // document.
    EXPECT_THAT(QDir(Folders::storage()).entryList(QDir::Files), testing::IsEmpty());

    manager.clearWithLogin();
    // Despite its name, clearWithLogin() keeps the login and drops the password, session and
    // tokens.
    EXPECT_EQ(atNextStart(), MAuth{.login = "79001234567"});
}

TEST_F(LoginRecord, ADamagedRecordMeansSignedOut)
{
    // The last entry is valid JSON but has no login and no refresh token. It is dropped whole, not
    // read in part.
    for (const char *entry : {"", "{", "[1]", R"({"token": "t", "session": "s", "password": "1"})"}) {
        ProtectedStore::shared().write("auth", entry);
        EXPECT_EQ(atNextStart(), MAuth()) << entry;
    }
}

TEST_F(LoginRecord, TheOldDocumentGoesOnlyOnceTheStoreHoldsTheRecord)
{
    documents.write("auth", kSignedIn.toJson());
    QDir(keyring.path()).removeRecursively();
    // With the store gone the record is still read from the old document, which must stay because
    // it is the sole copy.
    EXPECT_EQ(atNextStart(), kSignedIn);
    EXPECT_TRUE(documents.read("auth").isObject());

    QDir().mkpath(keyring.path());
    // Now the store can take the record, so this start moves it and removes the document; the
    // start after that reads it from the store.
    EXPECT_EQ(atNextStart(), kSignedIn);
    EXPECT_TRUE(documents.read("auth").isUndefined());
    EXPECT_EQ(atNextStart(), kSignedIn);

    // Left beside the store's entry, the document would keep the token in the clear.
    documents.write("auth", MAuth{.login = "other"}.toJson());
    // When both exist, the store's entry wins over the document.
    EXPECT_EQ(atNextStart(), kSignedIn);
    EXPECT_TRUE(documents.read("auth").isUndefined());
}

TEST_F(LoginRecord, ASignOutLastsEvenWithoutAStore)
{
    documents.write("auth", kSignedIn.toJson());
    QDir(keyring.path()).removeRecursively();
    ASSERT_TRUE(AuthManager::shared().isAuthed());
    // Without a store the login came from the old document, so signing out has to remove that too,
    // or the next start would sign the guest in again.
    signOutLocally();
    EXPECT_EQ(atNextStart(), MAuth());
}

TEST(AppState, AFreshInstallWritesNullsForTheUserAlone)
{
    startWith("not JSON");
    // Unset fields are written as null rather than left out, except the client's name, which is
    // empty text, and isNew, which is false.
    EXPECT_EQ(writtenState(), jsonOf(R"({"ownerId": null, "customServer": null,
        "client": {"id": null, "name": "", "phone": null, "birthday": null, "isNew": false, "rank": null},
        "orderAddress": {"city": null, "deafMode": null, "discontCard": null, "entrance": null, "flat": null,
            "floor": null, "house": null, "intercom": null, "name": null, "phone": null, "point": null,
            "street": null, "structure": null}})"));
    EXPECT_FALSE(QFile::permissions(Folders::storage() + '/' + kStateFile) & (QFile::ReadGroup | QFile::ReadOther));
}

TEST(AppState, WhatWasReadIsWrittenBackAndAMissingKeyChangesNothing)
{
    // The "extra" keys in the rank and the point have no meaning here; they show that unknown
    // fields pass through a read and a write.
    const QByteArray state = R"({"ownerId": "5", "customServer": "",
        "client": {"id": "7", "name": "Ann", "phone": "7900", "birthday": "", "isNew": true,
            "rank": {"name": "Gold", "ttl": "never", "extra": 1}},
        "orderAddress": {"city": {"id": 1, "name": "city"}, "deafMode": true, "discontCard": "D1", "entrance": "1",
            "flat": "2", "floor": "3", "house": "4", "intercom": "", "name": "Bob", "phone": "7901", "structure": null,
            "point": {"id": 3, "extra": 1}, "street": {"id": 7, "name": "street", "cityId": 1}}})";
    startWith(state);
    EXPECT_EQ(writtenState(), jsonOf(state));
    // A ttl of "never" gives no expiry time, yet the text itself is kept for writing back.
    EXPECT_FALSE(User::client().rank->expiry);

    // This state is read over the earlier one: the numeric owner id becomes text, while the null
    // address and the absent client leave the old values in place.
    startWith(R"({"ownerId": 6, "orderAddress": null})");
    QJsonObject expected = jsonOf(state);
    expected["ownerId"] = "6";
    EXPECT_EQ(writtenState(), expected);

    startWith(R"({"orderAddress": {"point": null}})");
    // Inside an address an explicit null does count and clears the point, unlike the null for the
    // whole address above.
    EXPECT_EQ(writtenState().value("orderAddress")["point"], QJsonValue());
}

TEST(AppState, OnlyAWebAddressReplacesTheServerAndOnlyAtTheNextStart)
{
    // None of these is an http address with a usable host, so the built-in server stays in use.
    for (const QByteArray address : {"", "hello", "file:///api/", "ftp://host/", "http://", "http://a b/"}) {
        startWith(R"({"customServer": ")" + address + "\"}");
        EXPECT_EQ(App::apiUrl(), Config::API_URL()) << address.data();
    }

    // The cache path depends on the server in use. It must stay the same after the new address is
    // set and written, and change once the state is read again.
    const QString defaultCache = FileManager::ownerPath("5");
    App::setCustomServer("http://127.0.0.1:81/api/");
    App::writeToStorage();
    EXPECT_EQ(FileManager::ownerPath("5"), defaultCache);
    App::readFromStorage();
    EXPECT_EQ(App::apiUrl(), "http://127.0.0.1:81/api/");
    EXPECT_NE(FileManager::ownerPath("5"), defaultCache);
}

TEST(Account, ListsOnlyTheSavedAddressesThatFitTheCatalogue)
{
    openSampleCatalogue();
    // Address 1 names a listed street, and address 3 has a typed one in a city without streets.
    // Address 2 is typed where streets are listed, 4 names an unknown city and 5 has no address
    // value, so two of the five remain.
    User::setAddressHistory(Json::parse(R"([
        {"id": "1", "addressValue": {"cityId": "1", "streetId": 7, "house": 5},
         "address": "{\"cityId\": 1, \"city\": \"Old Harbour\"}"},
        {"id": 2, "addressValue": {"cityId": 1, "street": "Typed in a city with streets"}},
        {"id": 3, "addressValue": {"cityId": 2, "street": "Quay"}, "address": "{"},
        {"id": 4, "addressValue": {"cityId": 9, "streetId": 7}},
        {"id": 5}])"));
    ASSERT_EQ(User::addressHistory().size(), 2);
    EXPECT_EQ(User::addressHistory()[0].house, "5");

    User::removeAddressById(1);
    ASSERT_EQ(User::addressHistory().size(), 1);
    EXPECT_EQ(User::addressHistory()[0].street, MStreet{.name = "Quay"});
    // The city name comes from the JSON text inside "address", not from the catalogue, and can
    // still be found after the address is removed. The broken text of address 3 gives a blank city
    // without dropping the address.
    EXPECT_EQ(User::getHistoryAddressCity(1), (MCity{1, "Old Harbour"}));
    EXPECT_EQ(User::getHistoryAddressCity(3), MCity());
}

TEST(Account, ASavedAddressLabelTranslatesAListedStreetAndKeepsATypedOne)
{
    LocalesManager &locales = LocalesManager::shared();
    locales.addLocales(QJsonObject{{locales.current(), QJsonObject{{"street.pier", "Pier Street"},
                                                                   {"ORDER_HISTORY_ADDRESS_HOUSE", "h."},
                                                                   {"order_history_address_struct", "bld."},
                                                                   {"ORDER_HISTORY_ADDRESS_ENTRANCE", "ent."}}}});
    // A street with an id is translated through its name, and a missing translation leaves an
    // empty part, hence ", h. 5". A street without an id was typed in and stays as it is, even
    // when it matches a key.
    const struct {
        MAddress address;
        QString label;
    } cases[] = {
        {{.street = {7, "street.pier", 1}, .house = "5", .entrance = "2", .structure = "B"},
         "Pier Street, h. 5, bld. B, ent. 2"},
        {{.street = {8, "street.unknown", 1}, .house = "5"}, ", h. 5"},
        {{.street = {.name = "street.pier"}}, "street.pier"},
        {{}, ""},
    };
    for (const auto &row : cases)
        EXPECT_EQ(addressLabel(row.address), row.label);
}

TEST(Account, ARankRunsOutAtAnyTimeItNamesButNeverWithoutOne)
{
    // A number or numeric text is read as seconds since 1970, so -60 is a valid time one minute
    // before it. Zero, other text and null mean no expiry.
    const QList<std::pair<QJsonValue, std::optional<qint64>>> ttls{
        {1700000000, 1700000000}, {"1700000000", 1700000000}, {-60, -60},         {0, std::nullopt},
        {"0", std::nullopt},      {"never", std::nullopt},    {"", std::nullopt}, {QJsonValue(), std::nullopt},
    };
    for (const auto &[ttl, expiry] : ttls) {
        const std::optional<QDateTime> read = MRank::fromJson({{"name", "Gold"}, {"ttl", ttl}}).expiry;
        EXPECT_EQ(read ? std::optional(read->toSecsSinceEpoch()) : std::nullopt, expiry)
            << Json::serialize(ttl).toStdString();
    }
}

TEST(Account, SigningOutLeavesNothingShownToTheNextGuest)
{
    openSampleCatalogue();
    signInSampleGuest();
    startWith(R"({"client": {"id": 7, "name": "Ann"}})");
    // One list serves addresses, orders, loyalty and cards, so its record carries the fields that
    // each of them needs.
    const QJsonValue items = Json::parse(R"([{"id": 15, "type": 2, "addressValue": {"cityId": 2}}])");
    User::setAddressHistory(items);
    OrdersManager::shared().add(items);
    LoyaltyManager::shared().add(items);
    LoyaltyManager::shared().setTotal(120);
    PayCards::setItems(items);
    CartManager::shared().add(ProductsManager::shared().getProduct(101), {}, 1);
    CartManager::shared().add(ProductsManager::shared().getProduct(201), {}, 1);
    // The uid joins the order id 15, its type 2 and the client id 7 from the state read above.
    ASSERT_EQ(OrdersManager::shared().items().first().uid, "15_2_7");

    signOutLocally();
    EXPECT_FALSE(AuthManager::shared().isAuthed());
    EXPECT_EQ(DocumentsManager::shared().read(kStateFile)["client"]["name"], "");
    EXPECT_THAT(User::addressHistory(), testing::IsEmpty());
    EXPECT_THAT(OrdersManager::shared().items(), testing::IsEmpty());
    EXPECT_THAT(LoyaltyManager::shared().items(), testing::IsEmpty());
    EXPECT_EQ(LoyaltyManager::shared().total(), 0);
    // The present 201 goes with the guest who could claim it, while the ordinary product 101 and
    // the card list stay.
    EXPECT_EQ(CartManager::shared().amount(), 1);
    EXPECT_EQ(PayCards::items().size(), 1);

    LoyaltyManager::shared().add(items);
    LoyaltyManager::shared().setTotal(120);
    LoyaltyManager::shared().clear();
    EXPECT_THAT(LoyaltyManager::shared().items(), testing::IsEmpty());
    // clear() empties the rows but keeps the total, so signing out has to reset the total as well.
    EXPECT_EQ(LoyaltyManager::shared().total(), 120);
}

TEST(Account, EveryEntryOfTheHistoriesIsARowAndOneThatIsNoRecordIsBlank)
{
    const QJsonValue items = Json::parse(R"([null, {"id": 15, "type": 2, "status": 3}, 5])");
    OrdersManager::shared().add(items);
    const QList<OrderModel> orders = OrdersManager::shared().items();
    ASSERT_EQ(orders.size(), 3);
    EXPECT_EQ(orders[1].status, 3);
    // Joining the two uids lets one comparison show that both are empty.
    EXPECT_EQ(orders[0].uid + orders[2].uid, "");
    // A blank order still has status 1 rather than 0.
    EXPECT_EQ(orders[2].status, 1);

    LoyaltyManager::shared().add(items);
    const QList<MLoyalty> history = LoyaltyManager::shared().items();
    ASSERT_EQ(history.size(), 3);
    EXPECT_EQ(history[1].id, 15);
    EXPECT_EQ(history[0].created, "0000-00-00 00:00:00");
    EXPECT_EQ(history[2].createdDate, MLoyalty::fromJson({}).createdDate);
}

TEST(PushMessage, IsReadFromEveryPayloadShape)
{
    // The expected text lists document type, title, text, sum and order id. Fields may sit in
    // "data", "aps", "notification" or at the top. A zero in "data", as number or text, gives way
    // to the top-level value, and type 4 is used when neither place has one. A top-level title
    // beats the inner one.
    const std::pair<QByteArray, QString> cases[] = {
        {R"({"data": {"documentType": "1024", "sum": "150"}, "title": "T", "text": "B"})", "1024 T B 150 0"},
        {R"({"documentType": 8, "orderId": 77})", "8   0 77"},
        {R"({"aps": {"alert": {"title": "T", "body": "B"}}})", "4 T B 0 0"},
        {R"({"notification": {"title": "inner", "body": "B"}, "title": "T"})", "4 T B 0 0"},
        {R"({"data": {"documentType": "0"}, "documentType": 16})", "16   0 0"},
        {R"({"data": {"documentType": 0}, "documentType": "0", "title": "T"})", "4 T  0 0"},
        {R"({"data": {"sum": "0"}, "sum": 40})", "4   40 0"},
    };
    for (const auto &[payload, expected] : cases) {
        const MNotification message = MNotification::fromJson(jsonOf(payload));
        const QString read = QString("%1 %2 %3").arg(message.documentType).arg(message.title, message.text);
        EXPECT_EQ(read + QString(" %1 %2").arg(message.sum).arg(message.orderId), expected);
    }
}

TEST(PushMessage, ReadsItsUidAsANumberOrElse0)
{
    const auto uidOf = [](const QByteArray &payload) { return MNotification::fromJson(jsonOf(payload)).uid; };
    EXPECT_EQ(uidOf(R"({"uid": 5, "text": "a"})"), 5);
    EXPECT_EQ(uidOf(R"({"data": {"uid": "5"}, "text": "b"})"), 5);
    EXPECT_EQ(uidOf(R"({"text": "a"})"), 0);
    EXPECT_EQ(uidOf(R"({"uid": "five"})"), 0);
}
