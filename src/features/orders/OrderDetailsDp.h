#pragma once

#include "features/orders/OrderDetailsRows.h"
#include "ui/lists/RowModel.h"

struct OrderDetails;

/// What a past order shows: its card, and its products as rows.
class OrderDetailsDp {
public:
    static OrderCardRow card(const OrderDetails &order);
    static Rows rows(const OrderDetails &order);
};
