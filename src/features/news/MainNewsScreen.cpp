#include "features/news/MainNewsScreen.h"

#include "features/news/MainNewsDp.h"
#include "ui/theme/Sizes.h"

MainNewsScreen::MainNewsScreen()
    : TabScreen(Screens::MAIN_NEWS, "News/MainNewsView",
                VerticalLayoutBuilder().setPadding(8).setPaddingBottom(16 + Sizes::bottom()).build())
{
}

void MainNewsScreen::commitData()
{
    rows()->setRows(MainNewsDp::rows());
}
