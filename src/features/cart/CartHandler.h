#pragma once

#include "ui/navigation/BaseHandler.h"

struct CartLineRow;

/// Carries out what the cart screen asks for: other amounts, the choice of a gift, and the way on to the order.
class CartHandler : public BaseHandler {
public:
    static void perform(const CustomEvent &event);

private:
    static void changeAmount(const CartLineRow &row, int change);
    static void checkOut();
    static void chooseDelivery();
    /// The delivery was chosen at start, so the form opens whatever the stack is doing.
    static void openOrderForm(int deliveryId);
};
