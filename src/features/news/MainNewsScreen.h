#pragma once

#include "ui/navigation/TabScreen.h"

/// The news tab of the main screen.
class MainNewsScreen : public TabScreen {
public:
    MainNewsScreen();

    void commitData() override;
};
