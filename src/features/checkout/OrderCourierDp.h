#pragma once

#include "domain/order/OrderForm.h"
#include "ui/lists/RowModel.h"

/// The rows of the courier form.
class OrderCourierDp {
public:
    /// The inputs of the `marked` fields show as errors.
    static Rows rows(const QList<OrderForm::Field> &marked);
};
