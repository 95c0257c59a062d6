/*
 * Drives the client's requests and state from end to end against a sandbox server, with no user
 * interface. A test sends a request, waits for its reply by uid, checks the result code and hands
 * the data to the class that later requests read from. SetUp brings the client as far as a loaded
 * place and a named customer; signIn, addToCart and createOrder move it on from there. The order
 * of calls matters, since requests are built from what earlier replies left behind.
 */
#include "api/ApiRequests.h"
#include "core/AppManager.h"
#include "core/Config.h"
#include "core/Json.h"
#include "core/LocalesManager.h"
#include "domain/account/AuthManager.h"
#include "domain/account/LoyaltyManager.h"
#include "domain/account/OrdersManager.h"
#include "domain/account/User.h"
#include "domain/cart/CartManager.h"
#include "domain/catalogue/DataManager.h"
#include "domain/order/CurrentCheckManager.h"
#include "domain/order/CurrentOrder.h"
#include "domain/place/FileManager.h"
#include "domain/place/Place.h"
#include "support/Sandbox.h"
#include "support/TestSupport.h"
#include "transport/ApiManager.h"
#include "transport/DownloadManager.h"
#include "transport/RequestManager.h"

namespace {

/// The client without any screen, against the sandbox.
struct Loopback : testing::Test {
    void SetUp() override
    {
        AppManager::shared().init();
        Config::setApiUrl(server.apiUrl());
        ApiManager::init(server.apiUrl());
        // Replies are kept by uid until answer takes them, so several requests may be under way at
        // once. Removing the request here is what lets the last test wait for an empty request
        // list.
        ApiManager::setCallbackListener(&context, [this](const ApiEvent &event) {
            RequestManager::remove(event.uid);
            replies.insert(event.uid, event);
        });
        LocalesManager::shared().setCurrent("en_US");

        const QJsonObject holder = answer(ApiRequests::getObjects(), "owc_100");
        // The first record is the owner, and its dataUrl leads to the account data, which is saved
        // to a file before it is opened again under the owner's id.
        Place::setOwnerInfo(Json::records<OwnerInfoModel>(holder["items"]).value(0));
        ASSERT_EQ(FileManager::save(FileManager::ACCOUNT_DATA, download(Place::ownerInfo().dataUrl)),
                  FileManager::Saved);
        Place::setData(FileManager::open(FileManager::ACCOUNT_DATA, Place::ownerInfo().id));

        CurrentOrder::setName("Maria");
        CurrentOrder::setPhone(Sandbox::kDemoPhone);
        // The city is looked up by id, so this comes after the place data is set.
        CurrentOrder::setCity(AddressManager::shared().getCityById(1));
    }

    /// The data of the reply, which has to carry `code`.
    QJsonObject answer(const ApiRequests::Sent &request, const QString &code)
    {
        // A refused request has no uid to wait for, so it already fails here.
        const QString uid = request.value().uid;
        EXPECT_TRUE(waitUntil([&] { return replies.contains(uid); }));
        // The reply is taken out because the refresh test sends one envelope twice under the same
        // uid, and an old reply left here would pass for the second one. After a timeout this
        // gives an empty event.
        const ApiEvent reply = replies.take(uid);
        EXPECT_EQ(reply.resultCode, code) << Json::serialize(reply.data).toStdString();
        return reply.data.toObject();
    }

    static QByteArray download(const QString &url)
    {
        DownloadManager downloads;
        // The optional tells a finished download without bytes from one still running. Progress
        // events are passed over, and an error ends the wait just as completion does.
        std::optional<QByteArray> bytes;
        QObject::connect(&downloads, &DownloadManager::reported, [&](const DownloadEvent &event) {
            if (event.type == DownloadEvent::COMPLETE || event.type == DownloadEvent::ERROR)
                bytes = event.byteArray;
        });
        downloads.load({url + "?time=1"});
        EXPECT_TRUE(waitUntil([&] { return bytes.has_value(); }));
        return bytes.value_or(QByteArray());
    }

    // Two steps: the phone alone asks for the code, then the phone with that code as its password
    // asks for the token. The first reply has to be stored before the second request is made.
    void signIn()
    {
        auth.setLogin({.login = Sandbox::kDemoPhone});
        auth.setAuth(MAuth::fromJson(answer(ApiRequests::sendCodeToPhone(), "cas200")));
        auth.setLogin({.login = Sandbox::kDemoPhone, .password = Sandbox::kSmsCode});
        auth.addAfterRefresh(MAuth::fromJson(answer(ApiRequests::createTokenBySession(), "cas300")));
    }

    /// Adds one unit with the default choice, and with the modifier `extra` in every group that offers it.
    void addToCart(int productId, int extra = 0)
    {
        // This is a copy of the product, and the loops go by reference so that the choice lands in
        // that copy. The default amounts are set first, and the extra is added on top of them.
        MProduct product = ProductsManager::shared().getProduct(productId);
        ProductsManager::shared().resetAmount(product);
        for (MModifier &group : product.modifiers) {
            for (MModifier &child : group.children) {
                if (child.id == extra)
                    ModifiersManager::addModifierToProduct(child, &group, 1);
            }
        }
        cart.add(product, ModifiersManager::getAddedModifiers(product.modifiers), 1);
    }

    // Needs a createCheck reply in check, as the order is built from it. It leaves behind the
    // order id that the later requests use.
    void createOrder()
    {
        CurrentOrder::setCreated(
            CreatedOrder::fromJson(answer(ApiRequests::createOrder(check.getOrderToCreate()), "orc_400")));
    }

    Sandbox server;
    AuthManager &auth = AuthManager::shared();
    CartManager &cart = CartManager::shared();
    CurrentCheckManager &check = CurrentCheckManager::shared();
    QHash<QString, ApiEvent> replies;
    // Declared last and so destroyed first, before the replies that the callback writes to.
    QObject context;
};

} // namespace

TEST_F(Loopback, AGuestSignsInAndOrdersByCourier)
{
    signIn();
    addToCart(201, 3015);
    addToCart(204, 3031);
    addToCart(105);
    cart.add(ProductsManager::shared().getPresent(902), {}, 1);
    cart.add(ProductsManager::shared().getPresent(901), {}, 1, false, true);
    // An exact comparison, made with ASSERT because the sums further on are measured against this
    // price.
    ASSERT_EQ(cart.price(), 32.6);

    CurrentOrder::setStreet(AddressManager::shared().getStreetById(1));
    CurrentOrder::setHouse("12");
    // Street and house have to be set by now, as they give the address to look up. The position
    // found is stored before the check is asked for.
    const auto matches = Json::records<GeocodeMatch>(answer(ApiRequests::geocode("ORDER"), "ps300")["items"]);
    ASSERT_EQ(matches.size(), 1);
    EXPECT_NEAR(matches.first().lat, 59.4, 1);
    User::setGeoPositionByAddress(CurrentOrder::getAddressName(), matches.first());

    check.add(answer(ApiRequests::createCheck(), "orc_300"));
    // The basket worked out by the server has to agree with the cart's own price, and both
    // presents have to come back.
    EXPECT_EQ(check.prices().basket, cart.price());
    EXPECT_EQ(check.presents().size(), 2);

    createOrder();
    ASSERT_EQ(server.orders().size(), 1);
    EXPECT_EQ(server.orders().first()["total"], check.prices().total());
    EXPECT_EQ(CurrentOrder::priceResult(), check.prices().total());

    // Read back by the id that createOrder stored, so this looks at what the server kept and not
    // at what was sent.
    const QJsonValue stored = answer(ApiRequests::getOrdersById(CurrentOrder::id()), "ors_800")["items"];
    const OrderDetails details = Json::records<OrderDetails>(stored).value(0);
    EXPECT_EQ(details.paySum, check.prices().total());
    EXPECT_TRUE(details.created);
    EXPECT_EQ(details.products.value(0).id, 201);
}

TEST_F(Loopback, AnAnonymousPickUpGoesToTheBankThenToCashAndIsCancelled)
{
    addToCart(105);
    CurrentOrder::setDeliveryId(Config::delivery_type_self);
    CurrentOrder::setPoint(Place::getPointById(11));
    CurrentOrder::initSelfTime();
    check.add(answer(ApiRequests::createCheck(), "orc_300"));
    // The pay system is chosen before the order is created, and the two payment requests below are
    // addressed by it.
    check.setPaysystem({.id = Config::paysystem_sber});
    createOrder();

    EXPECT_TRUE(PaymentInfo::fromJson(answer(ApiRequests::getPaymentInfo(), "ps_sberbank_100")).canPay);
    const PaymentForm form = PaymentForm::fromJson(answer(ApiRequests::getPaymentForm(), "ps_sberbank_600"));
    EXPECT_EQ(server.fetch(form.formUrl).status, 200);
    // Called for the check of the result code alone; the returned data is dropped.
    answer(ApiRequests::changePaysystem(Config::paysytem_cash), "ps_300");

    ApiRequests::cancelOrder();
    // The reply is not looked at; the order on the server is polled until it shows the
    // cancellation.
    EXPECT_TRUE(waitUntil([&] { return server.order(CurrentOrder::id().toInt())["isCancelled"].toBool(); }));
}

TEST_F(Loopback, TheAccountIsReadAndChangedAcrossATokenRefresh)
{
    signIn();
    // The tokens expire before the profile is asked for, so the first send is answered with s152.
    // The same envelope is kept and sent again after the refresh, when sendRequest signs it with
    // the new token.
    server.expireTokens();
    const RequestModel profile = ApiRequests::getProfile().value();
    answer(profile, "s152");
    auth.addAfterRefresh(MAuth::fromJson(answer(ApiRequests::refreshToken(), "cas400")));
    ClientModel client = ClientModel::fromJson(answer(ApiRequests::sendRequest(profile), "prc200")["item"].toObject());
    EXPECT_TRUE(client.rank && client.rank->expiry);

    client.name = "Mari";
    EXPECT_EQ(answer(ApiRequests::saveProfile(client), "prc300").value("item")["name"], "Mari");

    User::setAddressHistory(answer(ApiRequests::getProfileAddresses(), "cus800")["items"]);
    ASSERT_EQ(User::addressHistory().size(), 2);
    answer(ApiRequests::removeClientAddress(QString::number(User::addressHistory().first().id)), "cus_1300");

    OrdersManager::shared().add(answer(ApiRequests::getProfileOrders(), "clc_200")["items"]);
    ASSERT_EQ(OrdersManager::shared().items().size(), 4);
    const int orderId = OrdersManager::shared().items().first().id.toInt();
    answer(ApiRequests::sendOrderReview({.order = orderId, .answers = {5, 4, 0}}), "os900");

    LoyaltyManager::shared().add(answer(ApiRequests::getTransactions(), "loc_200")["items"]);
    EXPECT_EQ(LoyaltyManager::shared().items().size(), 5);
    answer(ApiRequests::lc_getBalance(), "lc_1100");
    answer(ApiRequests::sbs_getSavedCards(), "ps_sberbank_800");
    answer(ApiRequests::deleteToken(), "cas500");
}

TEST_F(Loopback, TheServerTakesWhatIsSentBeforeASignIn)
{
    const QJsonValue items = answer(ApiRequests::getStartNotifications(), "nos200")["items"];
    User::setStartNotifications(Json::records<StartNotification>(items));
    ASSERT_EQ(User::startNotifications().size(), 1);
    ApiRequests::setInfo(User::startNotifications().first());
    ApiRequests::dvc_register();
    answer(ApiRequests::sendRecall({"+75550101234", "Maria", "Thanks", "It was good"}), "fb_100");

    // setInfo and dvc_register are not waited for by uid. The list is empty once they too have
    // been answered, so the violations are read only after the server has seen them.
    EXPECT_TRUE(waitUntil([] { return RequestManager::requests().isEmpty(); }));
    EXPECT_THAT(server.takeViolations(), testing::IsEmpty());
}
