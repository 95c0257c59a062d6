#pragma once

#include "ui/navigation/TabScreen.h"

/// The contacts tab of the main screen.
class MainAboutScreen : public TabScreen {
public:
    MainAboutScreen();

    void commitData() override;
};
