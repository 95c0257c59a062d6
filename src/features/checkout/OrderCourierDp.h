#pragma once

#include "domain/order/OrderForm.h"
#include "ui/lists/RowModel.h"

/// The rows of the courier form.
class OrderCourierDp {
public:
    /// The inputs of the `marked` fields show as errors.
    static Rows rows(const QList<OrderForm::Field> &marked);
    /// The fields whose inputs an error mark may show: the order's faults, and a shown city input without text.
    static QList<OrderForm::Field> invalidFields();
    /// The type of the row that holds the input of `field`.
    static QString rowOf(OrderForm::Field field);
};
