/*
 * Routes the Add of a product page by the kind of product selected.
 */
#include "features/product/ProductScreenHandler.h"

#include "domain/cart/CartManager.h"
#include "features/choices/ProductChoice.h"
#include "features/menu/MenuHandler.h"

void ProductScreenHandler::perform(ProductChoice &choice)
{
    if (choice.selected().isComplicated) {
        MenuHandler::addToCart(choice.selected());
    } else if (choice.confirmModifiers()) {
        // The modifiers are read before the reset below, which would otherwise lose the guest's
        // picks.
        CartManager::shared().add(choice.selected(), choice.addedModifiers(), 1);
        choice.resetModifiers();
    }
}
