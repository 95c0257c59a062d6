#pragma once

#include "ui/lists/RowModel.h"

struct OrderDetails;

/// The rows of a past order: its card, then its products.
class OrderDetailsDp {
public:
    static Rows rows(const OrderDetails &order);
};
