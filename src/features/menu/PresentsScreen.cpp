/*
 * Shows the presents catalogue as a list under a fixed title, refilled from `PresentsDp` at each
 * commit. Taps go to `PresentsScreenHandler`.
 */
#include "features/menu/PresentsScreen.h"

#include "features/menu/PresentsDp.h"
#include "features/menu/PresentsScreenHandler.h"
#include "ui/theme/Sizes.h"

PresentsScreen::PresentsScreen()
    : ListScreen(Screens::PRESENTS, "Menu/PresentsView",
                 VerticalLayoutBuilder()
                     .setGap(16)
                     .setHorizontalPadding(8)
                     .setPaddingTop(16)
                     .setPaddingBottom(16 + Sizes::bottom())
                     .build(),
                 {Operations::BACK, Operations::CART})
{
    // The title depends on no screen data, so it can be set before any is there.
    setTitleKey("SCREEN_PRESENTS_TITLE");
    fillLate();
}

void PresentsScreen::commitData()
{
    rows()->setRows(PresentsDp::rows());
}

void PresentsScreen::perform(const CustomEvent &event)
{
    PresentsScreenHandler::perform(event);
}
