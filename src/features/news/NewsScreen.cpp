/*
 * Shows one news item: each commit looks it up again and has `NewsDp` make the rows, whose events
 * go to `NewsHandler`.
 */
#include "features/news/NewsScreen.h"

#include "domain/catalogue/NewsManager.h"
#include "features/news/NewsDp.h"
#include "features/news/NewsHandler.h"
#include "ui/theme/Sizes.h"

NewsScreen::NewsScreen()
    : ListScreen(Screens::NEWS, "News/NewsView",
                 VerticalLayoutBuilder().setPaddingTop(16).setPaddingBottom(16 + Sizes::bottom()).build())
{
    setTitleKey("SCREEN_NEWS_TITLE");
}

void NewsScreen::commitData()
{
    // The data is taken as a place among the news, which tells two items with the same id apart.
    NewsDp::update(*rows(), NewsManager::shared().getNewsAt(data().toInt()));
}

void NewsScreen::perform(const CustomEvent &event)
{
    NewsHandler::perform(event);
}
