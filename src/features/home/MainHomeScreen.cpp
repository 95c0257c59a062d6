#include "features/home/MainHomeScreen.h"

#include "core/Config.h"
#include "core/Scheduler.h"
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

// The banner turns from the first fill on. The timer dies with the tab, which goes when another tab is shown.
void MainHomeScreen::commitData()
{
    rows()->setRows(MainHomeDp::rows(m_newsTurn));
    if (!m_isTurning && MainHomeDp::newsCount() > 1) {
        m_isTurning = true;
        Scheduler::every(std::chrono::seconds(Config::newsTimerDelay) + kSlideFade, this, [this] { turnNews(); });
    }
}

// Only the banner changes.
void MainHomeScreen::turnNews()
{
    const int at = rows()->indexOfKey(MainHomeDp::kNewsBanner);
    const std::optional<Row> banner = MainHomeDp::newsBanner(++m_newsTurn);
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
