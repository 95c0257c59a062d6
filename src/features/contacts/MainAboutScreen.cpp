#include "features/contacts/MainAboutScreen.h"

#include "features/contacts/MainAboutDp.h"

// The rows overlap by a point, so that no seam shows between their backgrounds.
MainAboutScreen::MainAboutScreen()
    : TabScreen(Screens::MAIN_ABOUT, "Contacts/MainAboutView", VerticalLayoutBuilder().setGap(-1).setPadding(8).build())
{
}

void MainAboutScreen::commitData()
{
    MainAboutDp::update(*rows());
}
