#pragma once

#include "ui/navigation/ListScreen.h"

/// The choice of the one gift that the cart's sum has earned.
class StepAddScreen : public ListScreen {
public:
    StepAddScreen();

protected:
    void commitData() override;
    void perform(const CustomEvent &event) override;
    /// The choice always opens at its top.
    QVariantMap screenProperties() override { return {}; }
};
