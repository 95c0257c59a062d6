#include "features/check/CheckScreen.h"

#include "features/check/CheckDp.h"
#include "features/check/CheckHandler.h"
#include "ui/theme/Sizes.h"

// The rows overlap by a point, so that the pieces of the receipt join without a seam.
CheckScreen::CheckScreen()
    : ListScreen(Screens::CHECK, "Check/CheckView",
                 VerticalLayoutBuilder().setGap(-1).setPadding(16).setPaddingBottom(16 + Sizes::bottom()).build())
{
}

void CheckScreen::commitData()
{
    setTitleKey("SCREEN_CHECK_TITLE");
    rows()->setRows(CheckDp::rows());
}

void CheckScreen::showTypedChange(const QString &text)
{
    rows()->setRows(CheckDp::rows(text));
}

void CheckScreen::perform(const CustomEvent &event)
{
    CheckHandler::perform(*this, event);
}
