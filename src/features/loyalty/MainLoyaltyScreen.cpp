/*
 * Sets up the list of the loyalty tab and decides whether the guest gets one. The main screen asks
 * `isOffered` once, while it adds its tabs.
 */
#include "features/loyalty/MainLoyaltyScreen.h"

#include "domain/account/AuthManager.h"
#include "domain/catalogue/SettingsManager.h"
#include "features/loyalty/MainLoyaltyDp.h"
#include "ui/theme/Sizes.h"

MainLoyaltyScreen::MainLoyaltyScreen()
    : TabScreen(Screens::MAIN_LOYALTY, "Loyalty/MainLoyaltyView",
                VerticalLayoutBuilder().setGap(4).setPadding(8).setPaddingBottom(16 + Sizes::bottom()).build())
{
}

bool MainLoyaltyScreen::isOffered()
{
    const SettingsManager &settings = SettingsManager::shared();
    return settings.isEnabledLoyalties && settings.isEnabledAuth && AuthManager::shared().isAuthed();
}

void MainLoyaltyScreen::commitData()
{
    // May run repeatedly while the tab is shown; only the first call finds an empty list to fill.
    MainLoyaltyDp::update(*rows());
}
