#pragma once

#include "ui/navigation/BaseHandler.h"

/// What a guest asks for in the presents catalogue: a present's page, or the present in the cart.
class PresentsScreenHandler : public BaseHandler {
public:
    static void perform(const CustomEvent &event);
};
