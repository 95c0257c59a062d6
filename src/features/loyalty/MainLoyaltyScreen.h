#pragma once

#include "features/tiles/InfoBlocks.h"
#include "ui/navigation/TabScreen.h"

/// The loyalty tab of the main screen.
class MainLoyaltyScreen : public TabScreen {
public:
    MainLoyaltyScreen();

    /// Only a signed-in guest of an owner with a loyalty system has the tab.
    static bool isOffered();

    void commitData() override;

protected:
    void perform(const CustomEvent &event) override;

private:
    InfoBlocks m_infoBlocks;
};
