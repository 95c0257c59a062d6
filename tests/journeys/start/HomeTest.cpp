/*
 * Drives the tabs of the main screen: the news banner that turns, the countdowns, the loyalty
 * balance, and what a tab keeps when the guest leaves it. Most checks read the row model of the
 * selected tab instead of the picture on the screen, because the banner's state and the type of a
 * row are plain values there. Time is steered in two ways: the clock is set to a moment near the
 * end of a news item, and longer waits are scaled by the scheduler.
 */
#include "support/journey/Journey.h"

#include "core/Clock.h"
#include "core/Scheduler.h"
#include "domain/account/LoyaltyManager.h"
#include "domain/catalogue/NewsManager.h"
#include "features/home/HomeRows.h"
#include "features/home/MainHomeDp.h"
#include "features/home/MainScreen.h"
#include "ui/navigation/BaseHandler.h"

#include <QElapsedTimer>
#include <QPointer>

class Home : public Journey {
protected:
    // Asks for the tab anew at each call. A tab is destroyed when another one takes its place, so
    // a pointer kept across a change of tabs may dangle.
    static TabScreen *shownTab() { return BaseHandler::root().activeScreen<MainScreen>()->tabs()->selectedTab(); }

    /// None while the home tab shows no banner.
    static std::optional<NewsBannerRow> banner()
    {
        // The row is looked up by its key and its record is returned as a copy, so the result does
        // not change when the banner turns later.
        RowModel *rows = shownTab()->rows();
        const int at = rows->indexOfKey(MainHomeDp::kNewsBanner);
        return at < 0 ? std::nullopt : std::optional(rows->rows()[at].record.value<NewsBannerRow>());
    }

    /// Lets the app run for long enough that a turning banner would have turned at least twice.
    void waitForTwoTurns(const std::function<void()> &check)
    {
        QElapsedTimer waited;
        waited.start();
        waitFor(
            [&] {
                // Checking at each poll, and not just at the end, also catches a banner that
                // turned and came back in the meantime.
                check();
                return waited.elapsed() >= Scheduler::scaled(std::chrono::seconds(8)).count();
            },
            "eight seconds");
    }

    void keepNews(const QJsonArray &news) { sandbox().patchAccountData(Sandbox::kFirstOwnerId, {{"news", news}}); }
};

TEST_F(Home, ShowsASignedInGuestTheBalanceAndOpensTheMessenger)
{
    startSignedIn();
    shot("home-signed-in");
    ASSERT_GT(LoyaltyManager::shared().total(), 0);
    scrollTo(Target::containing(QString::number(LoyaltyManager::shared().total())));

    // Matches count from 0, so this is the second element with that key.
    tap(Target::key("home.chat").nth(1));
    ASSERT_EQ(openedLinks().size(), 1);
}

TEST_F(Home, TheNewsBannerTurnsAndTheCountdownsFollowTheClock)
{
    startAtHome();
    shot("home");
    const QList<MNews> banner = NewsManager::shared().getNewsForRoot();
    // The banner starts with the first item, so seeing the second one before the first needs at
    // least one turn.
    see(Target::key(banner[1].name));
    see(Target::key(banner[0].name));

    tap(Target::key("SCREEN_MAIN_TAB_TITLE_NEWS"));
    // Only an item with a start or an end has a countdown to show.
    waitFor([] { return shownTab()->id() == Screens::MAIN_NEWS && shownTab()->rows()->count() > 0; }, "the news");
    const QList<MNews> &news = NewsManager::shared().items();
    // An item takes two rows, and its own is the second of them: item 0 is found at row 1, item 2
    // at row 5.
    ASSERT_EQ(shownTab()->rows()->count(), 2 * news.size());
    for (qsizetype at = 0; at < news.size(); ++at) {
        const bool isTimed = news[at].dateStartDate || news[at].dateEndDate;
        EXPECT_EQ(shownTab()->rows()->rows()[2 * at + 1].type, isTimed ? "MainNewsTimeRenderer" : "MainNewsRenderer")
            << news[at].name.toStdString();
    }
    see(Target::ofType("MainNewsRenderer"));

    const MNews running = NewsManager::shared().getNewsById(1);
    // This leaves 1 day, 1 hour and 2 minutes. After the first second the text reads 01:01:59, so
    // the seconds are left out of the match.
    Clock::set(running.dateEndDate->addSecs(-(86400 + 3600 + 120)));
    see(Target::containing("Ends in: 1d. 01:01:"));
    shot("news-tab");
    // At the very moment of its end an item already counts as over.
    Clock::set(*running.dateEndDate);
    see("Ended");
}

TEST_F(Home, TheNewsBannerRestsWithOneItemOrNone)
{
    const QJsonObject only = sandbox().accountData()["news"][1].toObject();
    keepNews({only});
    startAtHome();
    see(Target::key(only["name"].toString()));
    waitForTwoTurns([&] {
        // This assertion leaves just the current call of the check, which is enough to keep the
        // lines below from reading a missing banner.
        ASSERT_TRUE(banner());
        EXPECT_FALSE(banner()->showsOdd);
        EXPECT_EQ(banner()->even.id, only["id"].toInt());
    });
}

// Two rows share the same key here, so a lookup that stops at the first match would leave the
// second banner standing still.
TEST_F(Home, ANewsSectionThatStandsTwiceTurnsBothBanners)
{
    const QJsonObject news{{"id", "news"}, {"title", "home.news"}};
    sandbox().patchAccountData(Sandbox::kFirstOwnerId, {{"mainContent", QJsonArray{news, news}}});
    startAtHome();
    waitFor(
        [] {
            const Rows &rows = shownTab()->rows()->rows();
            // Both banners have to show their odd side in the same poll, so one that turns alone
            // does not pass.
            return std::ranges::count_if(rows, [](const Row &row) {
                       return row.key == MainHomeDp::kNewsBanner && row.record.value<NewsBannerRow>().showsOdd;
                   }) == 2;
        },
        "both banners to turn");
}

TEST_F(Home, WithoutNewsTheHomeTabHasNoBanner)
{
    keepNews({});
    startAtHome();
    see(Target::key("SCREEN_MAIN_TAB_TITLE_HOME"));
    waitForTwoTurns([&] { EXPECT_FALSE(banner()); });
}

// The banner goes with the home tab, so coming back shows the first item again, however long the guest was away.
TEST_F(Home, TheNewsBannerStopsWhileAnotherTabIsShown)
{
    startAtHome();
    const int first = NewsManager::shared().getNewsForRoot()[0].id;
    ASSERT_GT(NewsManager::shared().getNewsForRoot().size(), 1);
    // Leaving while the odd side is shown matters: had the banner still stood at its start, the
    // checks after the return would prove nothing.
    waitFor([&] { return banner() && banner()->showsOdd; }, "the banner to turn");

    tap(Target::key("SCREEN_MAIN_TAB_TITLE_ABOUT"));
    waitForTwoTurns([] {});
    tap(Target::key("SCREEN_MAIN_TAB_TITLE_HOME"));
    // The tab may be selected before its rows are there, so the wait asks for the banner as well.
    waitFor([&] { return shownTab()->id() == Screens::MAIN_HOME && banner(); }, "the home tab");
    EXPECT_FALSE(banner()->showsOdd);
    EXPECT_EQ(banner()->even.id, first);
}

TEST_F(Home, EachSecondRefreshesTheBalanceAndTheCountdownsInPlaceAndNoOtherRow)
{
    startSignedIn();
    TabScreen *home = BaseHandler::root().activeScreen<MainScreen>()->tabs()->selectedTab();
    // The rows have to be there before the signals are connected, or the first filling of the tab
    // would be counted as rows made.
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
    // A countdown may change its row many times during the test, so the types are reduced to one
    // of each and sorted before they are compared.
    changed.removeDuplicates();
    changed.sort();
    EXPECT_EQ(changed, QStringList({"MainHomeLoyaltyRenderer", "MainHomeNewsRenderer"}));
}

// Home and news get their scroll position back even from a new main screen. The contacts tab
// starts afresh, with its sections as they were at first.
TEST_F(Home, EachShowingMakesATabAnewWhileThePlacesOfHomeAndNewsOutlastTheMainScreen)
{
    const Target homeTab = Target::key("SCREEN_MAIN_TAB_TITLE_HOME");
    const Target contactsTab = Target::key("SCREEN_MAIN_TAB_TITLE_ABOUT");
    const Target newsTab = Target::key("SCREEN_MAIN_TAB_TITLE_NEWS");
    startAtHome();
    // The pointer turns null when the tab is destroyed, which is how the test learns that the old
    // tab is really gone.
    const QPointer<TabScreen> firstHome = shownTab();
    const QPointF homePlace(2, 10);
    firstHome->rows()->setScrollPosition(homePlace);
    waitForRest();

    tap(contactsTab);
    waitFor([&] { return firstHome.isNull(); }, "the home tab to go");
    tap(Target::key("info.children"));
    // The text is folded away here and seen again after the return, so the folding belonged to the
    // tab that was destroyed.
    seeNo(Target::key("info.children.text"));
    scrollTo(Target::key("info.parking.text"));
    tap(newsTab);
    tap(contactsTab);
    see(Target::key("info.children.text"));
    EXPECT_EQ(shownTab()->rows()->scrollPosition(), QPointF());

    tap(homeTab);
    waitFor([&] { return shownTab()->rows()->scrollPosition() == homePlace; }, "the home tab's place");
    // A home tab that goes before it is shown leaves the start in place of the older place.
    tap(contactsTab);
    tap(homeTab);
    // Taken right after the tap, before the tab has come into view. The assertion below makes sure
    // that it never did, as the case would otherwise not be tested.
    const QPointer<TabScreen> unseenHome = shownTab();
    tap(contactsTab);
    ASSERT_TRUE(unseenHome.isNull() || !unseenHome->isShown());
    tap(homeTab);
    waitFor([&] { return shownTab()->isShown(); }, "the home tab");
    EXPECT_EQ(shownTab()->rows()->scrollPosition(), QPointF());
    tap(newsTab);
    const QPointF newsPlace(1, 20);
    waitFor([&] { return shownTab()->isShown(); }, "the news tab");
    shownTab()->rows()->setScrollPosition(newsPlace);
    waitForRest();

    // The main screen is replaced as a whole. The new one must open on the news tab, where the
    // guest was, and at the same place.
    BaseHandler::root().popToRootScreenAndReplace(Screens::MAIN);
    seeScreen(Screens::MAIN);
    waitFor([&] { return shownTab()->id() == Screens::MAIN_NEWS && shownTab()->isShown(); }, "the news tab again");
    waitFor([&] { return shownTab()->rows()->scrollPosition() == newsPlace; }, "the news tab's place");
}
