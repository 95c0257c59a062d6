/*
 * Follows the loyalty tab of a signed-in guest: the balance and history, the tiles that share an
 * invitation or ask for the birthday, the points an order earns, and what remains after the server
 * ends the sign-in. Each test starts signed in with the sandbox's balance of 420 and compares what
 * the tab shows with what the sandbox holds.
 */
#include "support/journey/Journey.h"
#include "support/journey/OrderForms.h"

#include "api/ApiRequests.h"
#include "domain/account/AuthManager.h"
#include "domain/account/LoyaltyManager.h"
#include "domain/account/User.h"

#include <QJsonArray>

using Loyalty = Journey;

TEST_F(Loyalty, TheBannerLeadsToTheBalanceTheRulesAndTheHistory)
{
    startSignedIn();
    tap(Target::key("home.bonuses").nth(1));
    see(Target::key("fragment_main_loyalty_share_title"));
    see("420.00");
    shot("loyalty-tab");

    tap(Target::key("loyalty.earn"));
    seeNo(Target::key("loyalty.earn.text"));
    scrollTo(LoyaltyManager::shared().items().last().title);
    shot("loyalty-history");
}

TEST_F(Loyalty, TilesAreNamedByWhatTheyDoShareTheInvitationAndAskForTheBirthday)
{
    const Target invite = Target::key("SCREEN_MAIN_LOYALTY_PRESENTS_BUTTON_INVITE");
    const auto tile = [](const char *id) { return QJsonObject{{"id", id}, {"source", ""}, {"price", 0}}; };
    // Patched before the start, so that the tab is built from these four tiles.
    sandbox().patchAccountData(
        Sandbox::kFirstOwnerId,
        {{"loyaltyContent",
          QJsonObject{{"present", QJsonObject{{"childrens", QJsonArray{tile("invite"), tile("group"), tile("birthday"),
                                                                       tile("sharefriends")}}}}}}});
    startSignedIn();
    tap(Target::key("SCREEN_MAIN_TAB_TITLE_LOYALTY"));
    see(invite);
    EXPECT_FALSE(sees(invite.nth(1))) << "the group tile beside it does nothing";
    tap(invite);
    see(Target::containing("https://harwick.example/invite"));
    see(Target::containing(User::client().id));
    shot("share-invitation");
    pressBack();

    tap(Target::key("SCREEN_MAIN_LOYALTY_PRESENTS_BUTTON_SHARE"));
    see(Target::containing("https://harwick.example/invite"));
    pressBack();

    // Before the guest's id has arrived the invitation goes out without it.
    User::setClient({});
    tap(invite);
    see(Target::containing("https://harwick.example/invite"));
    pressBack();

    tap(Target::key("SCREEN_MAIN_LOYALTY_PRESENTS_BUTTON_BIRTHDAY"));
    see(Target::key("POPUP_DATE_BUTTON_OK"));
}

TEST_F(Loyalty, AnOrderRaisesTheBalanceAndEntersTheHistory)
{
    startSignedIn();
    tap(Target::key("SCREEN_MAIN_TAB_TITLE_LOYALTY"));
    see("420.00");
    OrderForms(*this).reachCheckByPickUp();
    tap(Target::key("SCREEN_CHECK_BUTTON_APPLY"));
    tap(Target::key("ALERT_BUTTON_OK"));
    seeScreen(Screens::MAIN);

    const QJsonObject order = sandbox().orders().last();
    // Five points for each unit of the total, cut to a whole number: a total of 11.5 gives 57.5,
    // so 57 are earned and the balance reads 477.00.
    const int earned = int(5 * order["total"].toDouble());
    see(QString::number(420 + earned) + ".00");
    scrollTo(Target::containing(QString::number(order["id"].toInt())));
    see(QString::number(earned));
}

TEST_F(Loyalty, TheTabStaysUntilTheMainScreenIsMadeAnewAfterTheServerEndsTheSignIn)
{
    const Target tab = Target::key("SCREEN_MAIN_TAB_TITLE_LOYALTY");
    startSignedIn();
    tap(tab);
    see("420.00");

    // Both are needed: the expired token makes the next request fail, and the refused refresh
    // keeps the app from quietly getting a new one.
    sandbox().expireTokens();
    sandbox().refuseRefresh();
    ApiRequests::getProfile();
    waitForReplies();
    EXPECT_FALSE(AuthManager::shared().isAuthed());
    // The sign-in is over, yet the main screen was not rebuilt and goes on showing the old
    // balance.
    see(tab);
    see("420.00");
    shot("loyalty-after-ended-sign-in");

    // A tab made anew shows the guest as signed out.
    tap(Target::key("SCREEN_MAIN_TAB_TITLE_HOME"));
    see(Target::key("home.sign-in"));
    see(tab);

    tap(Target::key("home.sign-in").nth(1));
    seeScreen(Screens::LOGIN1);
    pressBack();
    seeScreen(Screens::MAIN);
    // Coming back from the login screen makes the main screen anew, and a signed-out guest gets no
    // loyalty tab.
    EXPECT_FALSE(sees(tab));
}
