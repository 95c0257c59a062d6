#include "features/news/MainNewsScreen.h"

#include "features/news/MainNewsDp.h"
#include "ui/theme/Sizes.h"

using namespace std::chrono_literals;

MainNewsScreen::MainNewsScreen()
    : TabScreen(Screens::MAIN_NEWS, "News/MainNewsView",
                VerticalLayoutBuilder().setPadding(8).setPaddingBottom(16 + Sizes::bottom()).build()),
      m_refresh(1s, this, [this] { commitData(); })
{
}

// The refresh dies with the tab, which goes when another tab is shown.
void MainNewsScreen::commitData()
{
    MainNewsDp::update(*rows());
    m_refresh.arm();
}
