/*
 * Routes an event of a catalogue row by its operation: `PRESENT` opens the page for the row's id,
 * `ADD` puts one piece of that present in the cart, and other operations do nothing.
 */
#include "features/menu/PresentsScreenHandler.h"

#include "domain/cart/CartManager.h"
#include "domain/catalogue/ProductsManager.h"
#include "features/menu/MenuProductRow.h"

void PresentsScreenHandler::perform(const CustomEvent &event)
{
    const int id = event.item.value<MenuProductRow>().id;
    if (event.operation == Operations::PRESENT)
        root().openScreen(Screens::PRESENT, id);
    else if (event.operation == Operations::ADD)
        CartManager::shared().add(ProductsManager::shared().getPresent(id), {}, 1);
}
