#pragma once

#include "ui/navigation/BaseHandler.h"

/// Makes the chosen present the cart's one step gift, and returns to the cart.
class StepAddScreenHandler : public BaseHandler {
public:
    static void perform(const CustomEvent &event);
};
