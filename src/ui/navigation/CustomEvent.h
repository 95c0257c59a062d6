#pragma once

#include "ui/navigation/Operations.h"
#include "ui/navigation/Screens.h"

#include <QVariant>

/// One intent of the guest, on its way from a row, a screen or a popup to a handler or to the root.
struct CustomEvent {
    Operations::Operation operation = Operations::NONE;
    /// The sender. Rows leave it out.
    Screens::Id screen = Screens::NONE;
    /// The subject: a row's record, a product, a language, an order.
    QVariant item;
    /// What goes with it: a change of amount, a position, a typed text, an outcome.
    QVariant value;
};
