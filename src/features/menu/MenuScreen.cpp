/*
 * Lists one section of the menu, found by the id in the screen's data. The title and the gap are
 * set at initialization, the rows when the data is committed, and taps go on to `MenuHandler`.
 */
#include "features/menu/MenuScreen.h"

#include "domain/catalogue/CategoriesManager.h"
#include "features/menu/MenuDp.h"
#include "features/menu/MenuHandler.h"
#include "ui/theme/Sizes.h"

namespace {

constexpr int kTileGap = 16;
constexpr int kProductGap = 24;

ListLayout layoutWithGap(int gap)
{
    return VerticalLayoutBuilder()
        .setGap(gap)
        .setHorizontalPadding(8)
        .setPaddingTop(16)
        .setPaddingBottom(Sizes::bottom())
        .build();
}

} // namespace

MenuScreen::MenuScreen()
    : ListScreen(Screens::MENU, "Menu/MenuView", layoutWithGap(kTileGap), {Operations::BACK, Operations::CART})
{
    fillLate();
}

void MenuScreen::initialize()
{
    // The section is read here and not in the constructor, which is given no id.
    const MCategory section = CategoriesManager::shared().getItem(data().toInt());
    setTitleKey(section.name);
    // The constructor's layout has the gap for tiles, 16. A section without sub-sections lists
    // products, which stand 24 apart.
    if (section.categories.isEmpty())
        rows()->setLayout(layoutWithGap(kProductGap));
}

void MenuScreen::commitData()
{
    rows()->setRows(MenuDp::rows(CategoriesManager::shared().getItem(data().toInt())));
}

void MenuScreen::perform(const CustomEvent &event)
{
    MenuHandler::perform(event);
}
