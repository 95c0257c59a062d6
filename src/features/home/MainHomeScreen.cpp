#include "features/home/MainHomeScreen.h"

#include "core/AppManager.h"
#include "core/Config.h"
#include "core/Scheduler.h"
#include "domain/account/AuthManager.h"
#include "features/home/MainHomeDp.h"
#include "ui/theme/Sizes.h"

using namespace std::chrono_literals;

namespace {
constexpr auto kSlideFade = 300ms;
}

MainHomeScreen::MainHomeScreen()
    : TabScreen(Screens::MAIN_HOME, "Home/MainHomeView",
                VerticalLayoutBuilder().setPadding(8).setPaddingBottom(16 + Sizes::bottom()).build())
{
}

// The refresh and the banner's timer die with the tab, which goes when another tab is shown.
void MainHomeScreen::updateData()
{
    // The server can end a sign-in while the tab is on show, and its banners must not outlive it.
    if (AuthManager::shared().isAuthed() != m_wasAuthed)
        rows()->setRows({});
    if (rows()->count() == 0) {
        m_news = MainHomeDp::news();
        m_wasAuthed = AuthManager::shared().isAuthed();
    }
    MainHomeDp::update(*rows(), m_news);
    if (std::exchange(m_isRefreshing, true))
        return;
    // In step with the clock that the countdowns read, so that none of them skips or repeats a second.
    connect(&AppManager::shared(), &AppManager::ticked, this, &MainHomeScreen::updateData);
    if (m_news.size() > 1 && rows()->indexOfKey(MainHomeDp::kNewsBanner) >= 0)
        Scheduler::every(std::chrono::seconds(Config::newsTimerDelay) + kSlideFade, this, [this] { turnNews(); });
}

// Only the banner changes.
void MainHomeScreen::turnNews()
{
    const int at = rows()->indexOfKey(MainHomeDp::kNewsBanner);
    const std::optional<Row> banner = MainHomeDp::newsBanner(m_news, ++m_newsTurn);
    if (at < 0 || !banner)
        return;
    Rows shown = rows()->rows();
    shown[at] = *banner;
    rows()->setRows(shown);
}

void MainHomeScreen::scrollToMenu()
{
    rows()->scrollToRow(std::max(0, rows()->indexOfKey(Config::content_main_menu)));
}
