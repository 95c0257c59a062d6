#pragma once

#include "ui/navigation/ListScreen.h"

/// One section of the menu. Its data is the section's id.
class MenuScreen : public ListScreen {
public:
    MenuScreen();

protected:
    void initialize() override;
    void commitData() override;
    void perform(const CustomEvent &event) override;
};
