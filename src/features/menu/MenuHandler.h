#pragma once

#include "ui/navigation/BaseHandler.h"

struct MProduct;

/// What a guest asks for in the menu: a section, a product's page, or a product in the cart.
class MenuHandler : public BaseHandler {
public:
    /// Takes the intents of the section tiles and of `MenuProductRenderer`.
    static void perform(const CustomEvent &event);

    /// Asks for the variant and the modifiers where the product has them, then puts it into the cart. A product whose
    /// price is on request leads to the call-back request instead.
    static void addToCart(const MProduct &product, int amount = 1);
    /// Puts a recommended product into the cart as it is, without a variant or modifiers, at its catalogue price. A
    /// product on request without a price leads to the call-back request instead.
    static void addRecommended(const MProduct &product, int amount);
};
