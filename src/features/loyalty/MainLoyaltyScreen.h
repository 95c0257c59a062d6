#pragma once

#include "ui/navigation/TabScreen.h"

/// The loyalty tab of the main screen. Its rows show the stores as they were when the tab was made.
class MainLoyaltyScreen : public TabScreen {
public:
    MainLoyaltyScreen();

    /// Only a signed-in guest of an owner with a loyalty system has the tab.
    static bool isOffered();

    void commitData() override;
};
