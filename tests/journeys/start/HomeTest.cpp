#include "support/journey/Journey.h"

#include "core/Clock.h"
#include "domain/account/LoyaltyManager.h"
#include "domain/catalogue/NewsManager.h"
#include "features/home/MainScreen.h"
#include "ui/navigation/BaseHandler.h"

#include <QPointer>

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

TEST_F(Home, EachSecondRefreshesTheBalanceAndTheCountdownsInPlaceAndNoOtherRow)
{
    startSignedIn();
    TabScreen *home = BaseHandler::root().activeScreen<MainScreen>()->tabs()->selectedTab();
    waitFor([&] { return home->isShown() && home->rows()->count() > 0; }, "the home tab's rows");
    QStringList changed;
    int madeOrRemoved = 0;
    QObject::connect(home->rows(), &RowModel::dataChanged,
                     [&](const QModelIndex &at) { changed << home->rows()->rows()[at.row()].type; });
    QObject::connect(home->rows(), &RowModel::rowsInserted, [&] { ++madeOrRemoved; });
    QObject::connect(home->rows(), &RowModel::rowsRemoved, [&] { ++madeOrRemoved; });

    const MNews running = NewsManager::shared().getNewsById(1);
    Clock::set(running.dateEndDate->addSecs(-(86400 + 3600 + 120)));
    see(Target::containing("Ends in: 1d. 01:01:"));
    LoyaltyManager::shared().setTotal(4321);
    see(Target::containing("4321"));

    EXPECT_EQ(madeOrRemoved, 0);
    changed.removeDuplicates();
    changed.sort();
    EXPECT_EQ(changed, QStringList({"MainHomeLoyaltyRenderer", "MainHomeNewsRenderer"}));
}

TEST_F(Home, EachShowingMakesATabAnewWhileThePlacesOfHomeAndNewsOutlastTheMainScreen)
{
    const Target homeTab = Target::key("SCREEN_MAIN_TAB_TITLE_HOME");
    const Target contactsTab = Target::key("SCREEN_MAIN_TAB_TITLE_ABOUT");
    const Target newsTab = Target::key("SCREEN_MAIN_TAB_TITLE_NEWS");
    const auto shownTab = [] { return BaseHandler::root().activeScreen<MainScreen>()->tabs()->selectedTab(); };
    startAtHome();
    const QPointer<TabScreen> firstHome = shownTab();
    const QPointF homePlace(2, 10);
    firstHome->rows()->setScrollPosition(homePlace);
    waitForRest();

    tap(contactsTab);
    waitFor([&] { return firstHome.isNull(); }, "the home tab to go");
    tap(Target::key("info.children"));
    seeNo(Target::key("info.children.text"));
    scrollTo(Target::key("info.parking.text"));
    tap(newsTab);
    tap(contactsTab);
    see(Target::key("info.children.text"));
    EXPECT_EQ(shownTab()->rows()->scrollPosition(), QPointF());

    tap(homeTab);
    waitFor([&] { return shownTab()->rows()->scrollPosition() == homePlace; }, "the home tab's place");
    tap(newsTab);
    const QPointF newsPlace(1, 20);
    waitFor([&] { return shownTab()->isShown(); }, "the news tab");
    shownTab()->rows()->setScrollPosition(newsPlace);
    waitForRest();

    BaseHandler::root().popToRootScreenAndReplace(Screens::MAIN);
    seeScreen(Screens::MAIN);
    waitFor([&] { return shownTab()->id() == Screens::MAIN_NEWS && shownTab()->isShown(); }, "the news tab again");
    waitFor([&] { return shownTab()->rows()->scrollPosition() == newsPlace; }, "the news tab's place");
}
