/*
 * Answers ADD alone: it removes the earlier step gift, adds the chosen present as the new one and
 * closes the screen.
 */
#include "features/cart/StepAddScreenHandler.h"

#include "domain/cart/CartManager.h"
#include "domain/catalogue/ProductsManager.h"
#include "features/cart/CartRows.h"

void StepAddScreenHandler::perform(const CustomEvent &event)
{
    if (event.operation != Operations::ADD)
        return;

    CartManager &cart = CartManager::shared();
    if (const MCart earlier = cart.getStep(); earlier.id != 0) {
        // Taking off the whole amount leaves a line at 0, which must go too.
        cart.changeAmount(earlier, -earlier.amount);
        cart.removeZeroItems();
    }
    const MProduct present = ProductsManager::shared().getPresent(event.item.value<StepAddRow>().presentId);
    cart.add(present, {}, 1, /*recommended=*/false, /*isStep=*/true);
    root().popScreen();
}
