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
    Scheduler::every(std::chrono::seconds(Config::newsTimerDelay) + kSlideFade, this, [this] {
        ++m_newsTurn;
        commitData();
    });
}

void MainHomeScreen::commitData()
{
    rows()->setRows(MainHomeDp::rows(m_newsTurn));
}

void MainHomeScreen::scrollToMenu()
{
    rows()->scrollToRow(std::max(0, rows()->indexOfKey(Config::content_main_menu)));
}
