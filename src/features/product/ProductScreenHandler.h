#pragma once

#include "ui/navigation/BaseHandler.h"

class ProductChoice;

/// Carries out the Add of a product page.
class ProductScreenHandler : public BaseHandler {
public:
    /// Puts the choice into the cart and starts it again from the default modifiers, or tells the guest what is
    /// missing. A product whose price is on request leads to the call-back request instead.
    static void perform(ProductChoice &choice);
};
