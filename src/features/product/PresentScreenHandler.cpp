/*
 * Adds one unit of the choice's selected product to the shared cart, with an empty modifier list.
 */
#include "features/product/PresentScreenHandler.h"

#include "domain/cart/CartManager.h"
#include "features/choices/ProductChoice.h"

void PresentScreenHandler::perform(const ProductChoice &choice)
{
    CartManager::shared().add(choice.selected(), {}, 1);
}
