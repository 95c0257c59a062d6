#include "features/news/MainNewsScreen.h"

#include "core/AppManager.h"
#include "features/news/MainNewsDp.h"
#include "ui/theme/Sizes.h"

MainNewsScreen::MainNewsScreen()
    : TabScreen(Screens::MAIN_NEWS, "News/MainNewsView",
                VerticalLayoutBuilder().setPadding(8).setPaddingBottom(16 + Sizes::bottom()).build())
{
}

// The refresh dies with the tab, which goes when another tab is shown.
void MainNewsScreen::commitData()
{
    MainNewsDp::update(*rows());
    if (std::exchange(m_isRefreshing, true))
        return;
    // In step with the clock that the countdowns read, so that none of them skips or repeats a second.
    connect(&AppManager::shared(), &AppManager::ticked, this, [this] { MainNewsDp::update(*rows()); });
}
