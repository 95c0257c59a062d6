/*
 * Turns the cart screen's events into changes of the cart or steps towards the order. A new amount
 * goes to the line if the cart still has it, and otherwise the product is added again. Ordering
 * first drops the zero lines, then settles the city if there is no choice, and then opens the
 * order form or leads to the choice of delivery.
 */
#include "features/cart/CartHandler.h"

#include "core/Config.h"
#include "domain/cart/CartManager.h"
#include "domain/catalogue/AddressManager.h"
#include "domain/catalogue/ProductsManager.h"
#include "domain/order/CurrentOrder.h"
#include "domain/place/Place.h"
#include "features/cart/CartRows.h"
#include "features/menu/MenuHandler.h"

void CartHandler::perform(const CustomEvent &event)
{
    switch (event.operation) {
    case Operations::ADD:
        changeAmount(event.item.value<CartLineRow>(), event.value.toInt());
        break;
    case Operations::APPLY:
        checkOut();
        break;
    case Operations::MENU:
        root().this_eventHandler({Operations::MENU, Screens::CART});
        break;
    case Operations::PRESENT:
        root().pushScreen(Screens::STEP_ADD);
        break;
    default:
        break;
    }
}

void CartHandler::changeAmount(const CartLineRow &row, int change)
{
    CartManager &cart = CartManager::shared();
    // Product and modifiers together name the line, so two choices of one product are counted
    // apart.
    if (cart.hasLine(row.productId, row.modifiersId)) {
        cart.changeAmount({.id = row.productId, .modifiersId = row.modifiersId}, change);
        return;
    }
    // Put back without the row's own choices, the line would lose what its row lists, and a required one would be
    // missing from the order.
    const MProduct product = ProductsManager::shared().getProduct(row.productId);
    if (row.isRecommendation)
        MenuHandler::addRecommended(product, change);
    else
        cart.add(product, row.modifiers, change);
}

void CartHandler::checkOut()
{
    CartManager::shared().removeZeroItems();

    const AddressManager &addresses = AddressManager::shared();
    // With no city or several, the order's city stays as it was.
    if (addresses.citiesCount() == 1)
        CurrentOrder::setCity(addresses.getCityByIndex(0));
    chooseDelivery();
}

void CartHandler::chooseDelivery()
{
    if (Place::deliveryAtStart()) {
        openOrderForm(CurrentOrder::deliveryId());
        return;
    }
    const QList<MDelivery> choices = Place::deliveries();
    // A single delivery is sent on as an event for the delivery screen, without pushing that
    // screen here. With none or several, the screen is pushed.
    if (choices.size() == 1)
        root().this_eventHandler({Operations::APPLY, Screens::DELIVERY, QVariant::fromValue(choices.first())});
    else
        root().pushScreen(Screens::DELIVERY);
}

void CartHandler::openOrderForm(int deliveryId)
{
    // Any other delivery id opens nothing.
    if (deliveryId == Config::delivery_type_courier)
        root().pushScreen(Screens::ORDER_COURIER);
    else if (deliveryId == Config::delivery_type_self)
        root().pushScreen(Screens::ORDER_SELF);
}
