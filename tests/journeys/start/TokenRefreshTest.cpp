/*
 * Lets the server expire the tokens of a signed-in guest and checks how the app renews them. A
 * refused request waits for a refresh and is then sent again, so it counts twice in the sandbox.
 * Requests that wait at the same time share one refresh. The tests tell apart a refresh that
 * succeeds, gets lost or is refused, and compare counts taken before and after, since signing in
 * has already sent some requests.
 */
#include "support/journey/Journey.h"

#include "api/ApiRequests.h"
#include "domain/account/AuthManager.h"
#include "domain/account/OrdersManager.h"
#include "domain/account/User.h"
#include "domain/cart/CartManager.h"
#include "domain/catalogue/ProductsManager.h"
#include "transport/RequestManager.h"
#include "ui/popups/PopupLayer.h"

class TokenRefresh : public Journey {
protected:
    // The order matters: the app must first hold tokens from signing in, which the server then
    // stops accepting. Each test thus begins with an app that believes it is signed in.
    TokenRefresh()
    {
        startSignedIn();
        sandbox().expireTokens();
    }

    // Sends all three without waiting in between, so they go out with the same expired token.
    static void askForTheAccount()
    {
        ApiRequests::getProfile(true);
        ApiRequests::getProfileOrders();
        ApiRequests::lc_getBalance();
    }
};

TEST_F(TokenRefresh, ThreeRequestsShareOneRefreshAndTheBusyPopupStaysUp)
{
    // Signing in has already loaded orders. Clearing them makes the check at the end prove that
    // the repeated request delivered its reply.
    OrdersManager::shared().clear();
    // Holding back the refresh gives time to look at the state in which all three requests wait.
    sandbox().failNext("RefreshToken", Fault::stall());
    askForTheAccount();
    waitFor([&] { return sandbox().stalledCount() == 1; });
    ASSERT_EQ(PopupLayer::opened<BasePopup>().size(), 1);
    EXPECT_EQ(PopupLayer::opened<BasePopup>().first()->id(), Screens::BUSY_LOADER);

    sandbox().release();
    waitForReplies();
    waitForRest();

    EXPECT_EQ(sandbox().count("RefreshToken"), 1);
    const QList<QJsonObject> asked = sandbox().requests("GetOrders");
    // One comes from signing in, one is refused and one is sent again. The last two carry the same
    // uid because a repeat is the same request and not a new one.
    ASSERT_EQ(asked.size(), 3);
    EXPECT_EQ(asked[1]["uid"], asked[2]["uid"]);
    EXPECT_FALSE(OrdersManager::shared().items().isEmpty());
    EXPECT_THAT(toasts(), testing::IsEmpty());
}

TEST_F(TokenRefresh, ARequestWaitsForOneRefreshOnly)
{
    const int asked = sandbox().count("GetProfile");
    // The refusal goes on after the refresh. The request must then give up after its second try,
    // or it would refresh and repeat without end.
    sandbox().failNext("GetProfile", Fault::reply("s152").always());
    ApiRequests::getProfile(true);
    waitForRequests("GetProfile", 2);
    waitForRest();
    EXPECT_EQ(sandbox().count("RefreshToken"), 1);
    EXPECT_EQ(sandbox().count("GetProfile"), asked + 2);
}

TEST_F(TokenRefresh, ARefreshWithoutATokenStillSendsTheWaitingRequestAgain)
{
    const int asked = sandbox().count("GetProfile");
    sandbox().failNext("RefreshToken", Fault::reply("cas400"));
    ApiRequests::getProfile(true);
    waitForReplies();
    EXPECT_EQ(sandbox().count("GetProfile"), asked + 2);
    EXPECT_EQ(AuthManager::shared().auth().token, "");
    EXPECT_EQ(sandbox().count("RefreshToken"), 1);
}

TEST_F(TokenRefresh, TwoDeviceRegistrationsInFlightAreBothSentAgain)
{
    const int asked = sandbox().count("Register");
    ApiRequests::dvc_register();
    ApiRequests::dvc_register();
    waitForReplies();
    waitForRest();
    // Two registrations, each refused once and sent once more, make 2 × 2 = 4.
    EXPECT_EQ(sandbox().count("Register"), asked + 4);
    EXPECT_TRUE(AuthManager::shared().isAuthed());
}

// A lost refresh says nothing about the guest's rights, so the sign-in stays and the tokens remain
// expired. That is why the second half can set off a new refresh, this time refused with cas401,
// which ends the sign-in.
TEST_F(TokenRefresh, ALostRefreshKeepsTheSignInAndARefusedOneEndsIt)
{
    sandbox().failNext("RefreshToken", Fault::drop());
    ApiRequests::getProfile(true);
    seeToast(translate("TOAST_FAULT_ERROR"));
    waitForRest();
    EXPECT_TRUE(AuthManager::shared().isAuthed());

    MProduct present = ProductsManager::shared().getProduct(101);
    // Presents belong to the signed-in guest: this one has to be gone from the cart once the
    // sign-in ends.
    present.isPresent = true;
    CartManager::shared().add(present, {}, 1);
    const QString login = AuthManager::shared().auth().login;
    const int profilesAsked = sandbox().count("GetProfile");
    sandbox().failNext("RefreshToken", Fault::reply("cas401"));
    askForTheAccount();
    waitFor([] { return !AuthManager::shared().isAuthed(); });
    waitForReplies();
    waitForRest();

    seeToast(translate("TOAST_cas401"));
    EXPECT_EQ(AuthManager::shared().auth().login, login);
    EXPECT_EQ(sandbox().count("GetProfile"), profilesAsked + 1) << "the waiting request is dropped";
    EXPECT_EQ(CartManager::shared().amountOfPresents(), 0);
    // The guest's profile stays on show until it is asked for again.
    EXPECT_TRUE(User::client().isLoaded());
}

// A reply to a token that was renewed meanwhile renews it once more; the request then goes through.
TEST_F(TokenRefresh, ARequestSignedWithAnOlderTokenAsksForAnotherRefresh)
{
    OrdersManager::shared().clear();
    const int ordersAsked = sandbox().count("GetOrders");
    // Holds the reply to a request with the old token while the profile request below gets that
    // token renewed.
    sandbox().failNext("GetOrders", Fault::stall());
    ApiRequests::getProfileOrders();
    waitFor([&] { return sandbox().stalledCount() == 1; });
    const int asked = sandbox().count("GetProfile");
    ApiRequests::getProfile(true);
    waitForRequests("GetProfile", asked + 2);
    // Only the stalled order request is left, so the first refresh is over before the release.
    waitFor([] { return RequestManager::requests().size() == 1; });
    EXPECT_EQ(sandbox().count("RefreshToken"), 1);

    sandbox().release();
    waitForReplies();
    EXPECT_EQ(sandbox().count("RefreshToken"), 2);
    EXPECT_EQ(sandbox().count("GetOrders"), ordersAsked + 2);
    EXPECT_FALSE(OrdersManager::shared().items().isEmpty());
    EXPECT_TRUE(AuthManager::shared().isAuthed());
}

// Abandoned, a request's late reply still takes the busy popup down, but reaches no outcome.
class Replies : public Journey {};

TEST_F(Replies, OfARequestThatLeftTheRegistryReachNoOutcome)
{
    startSignedIn();
    OrdersManager::shared().clear();
    const ApiRequests::Sent asked = ApiRequests::getProfileOrders(true);
    ASSERT_TRUE(asked);
    // Removed before control returns to the event loop, so the reply cannot have been handled yet.
    RequestManager::remove(asked->uid);
    waitFor([] { return PopupLayer::opened<BasePopup>().isEmpty(); });
    EXPECT_THAT(OrdersManager::shared().items(), testing::IsEmpty());
}
