#include "support/journey/Journey.h"

#include "domain/account/LoyaltyManager.h"
#include "domain/account/User.h"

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

TEST_F(Loyalty, TilesShareTheInvitationAndAskForTheBirthday)
{
    startSignedIn();
    tap(Target::key("SCREEN_MAIN_TAB_TITLE_LOYALTY"));
    tap(Target::key("loyalty_tile_invite"));
    see(Target::containing("https://harwick.example/invite"));
    see(Target::containing(User::client().id));
    shot("share-invitation");
    pressBack();

    tap(Target::key("loyalty_tile_birthday"));
    see(Target::key("POPUP_DATE_BUTTON_OK"));
}

TEST_F(Loyalty, AGuestWhoIsNotSignedInHasNoTab)
{
    startAtHome();
    seeNo(Target::key("SCREEN_MAIN_TAB_TITLE_LOYALTY"));
}
