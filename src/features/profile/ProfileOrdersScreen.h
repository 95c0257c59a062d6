#pragma once

#include "ui/navigation/TabScreen.h"

/// The order history. A tap on an order asks the server for its details.
class ProfileOrdersScreen : public TabScreen {
public:
    ProfileOrdersScreen();

    void commitData() override;

protected:
    void perform(const CustomEvent &event) override;
};
