#include "support/journey/Journey.h"

#include "core/Clock.h"
#include "domain/account/LoyaltyManager.h"
#include "domain/catalogue/NewsManager.h"

using Home = Journey;

TEST_F(Home, ShowsASignedInGuestTheBalanceAndOpensTheMessenger)
{
    startSignedIn();
    shot("home-signed-in");
    ASSERT_GT(LoyaltyManager::shared().total(), 0);
    scrollTo(Target::containing(QString::number(LoyaltyManager::shared().total())));

    tap(Target::key("home.chat").nth(1));
    ASSERT_EQ(openedLinks().size(), 1);
}

TEST_F(Home, TheNewsBannerTurnsAndTheCountdownsFollowTheClock)
{
    startAtHome();
    shot("home");
    const QList<MNews> banner = NewsManager::shared().getNewsForRoot();
    see(Target::key(banner[1].name));
    see(Target::key(banner[0].name));

    tap(Target::key("SCREEN_MAIN_TAB_TITLE_NEWS"));
    const MNews running = NewsManager::shared().getNewsById(1);
    Clock::set(running.dateEndDate->addSecs(-(86400 + 3600 + 120)));
    see(Target::containing("Ends in: 1d. 01:01:"));
    shot("news-tab");
    Clock::set(*running.dateEndDate);
    see("Ended");
}
