#include "features/cart/StepAddScreen.h"

#include "features/cart/StepAddDp.h"
#include "features/cart/StepAddScreenHandler.h"
#include "ui/theme/Sizes.h"

StepAddScreen::StepAddScreen()
    : ListScreen(Screens::STEP_ADD, "Cart/StepAddView",
                 VerticalLayoutBuilder().setPaddingBottom(Sizes::bottom()).build())
{
    fillLate();
    setTitleKey("screen_StepAddScreen_title");
}

void StepAddScreen::commitData()
{
    rows()->setRows(StepAddDp::rows());
}

void StepAddScreen::perform(const CustomEvent &event)
{
    StepAddScreenHandler::perform(event);
}
