/*
 * Shows the rows of StepAddDp, rebuilt in full at each commit, and passes every event on to
 * StepAddScreenHandler.
 */
#include "features/cart/StepAddScreen.h"

#include "features/cart/StepAddDp.h"
#include "features/cart/StepAddScreenHandler.h"

StepAddScreen::StepAddScreen() : ListScreen(Screens::STEP_ADD, "Cart/StepAddView", VerticalLayoutBuilder().build())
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
