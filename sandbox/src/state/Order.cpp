/*
 * Prices one unit: 500 plus two modifiers at 50 makes 600.
 */
#include "state/Order.h"

Cents Line::unitPrice() const
{
    Cents sum = discountedPrice;
    for (const Line &modifier : modifiers)
        sum += modifier.discountedPrice * modifier.amount;
    return sum;
}
