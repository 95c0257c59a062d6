#pragma once

#include "ui/navigation/TabScreen.h"

/// The home tab of the main screen. It turns the news banner while there are news to turn to.
class MainHomeScreen : public TabScreen {
public:
    MainHomeScreen();

    void commitData() override;
    void scrollToMenu();

private:
    void turnNews();

    int m_newsTurn = 0;
    bool m_isTurning = false;
};
