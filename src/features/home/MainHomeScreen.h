#pragma once

#include "ui/navigation/TabScreen.h"

/// The home tab of the main screen. It turns the news banner.
class MainHomeScreen : public TabScreen {
public:
    MainHomeScreen();

    void commitData() override;
    void scrollToMenu();

private:
    int m_newsTurn = 0;
};
