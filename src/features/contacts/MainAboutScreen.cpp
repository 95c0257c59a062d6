#include "features/contacts/MainAboutScreen.h"

#include "features/contacts/ContactsHandler.h"
#include "features/contacts/MainAboutDp.h"
#include "ui/theme/Sizes.h"

// The rows overlap by a point, so that no seam shows between their backgrounds.
MainAboutScreen::MainAboutScreen()
    : TabScreen(Screens::MAIN_ABOUT, "Contacts/MainAboutView",
                VerticalLayoutBuilder().setGap(-1).setPadding(8).setPaddingBottom(8 + Sizes::bottom()).build())
{
}

void MainAboutScreen::commitData()
{
    rows()->setRows(MainAboutDp::rows(m_infoBlocks));
}

void MainAboutScreen::perform(const CustomEvent &event)
{
    if (event.operation == Operations::OPEN) {
        m_infoBlocks.toggle(event.item.value<InfoRow>());
        commitData();
    } else {
        ContactsHandler::perform(event);
    }
}
