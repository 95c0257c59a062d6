#pragma once

#include "ui/navigation/ListScreen.h"

/// The catalogue of what a guest can have for bonus points.
class PresentsScreen : public ListScreen {
public:
    PresentsScreen();

protected:
    void commitData() override;
    void perform(const CustomEvent &event) override;
};
