#pragma once

#include <QString>

/// The last steps of an order, whichever way it was paid.
class OrderEnding {
public:
    /// Tells the guest what the server said when it took the order.
    static void showAccepted(const QString &titleKey);
    /// Empties the cart and goes back to the root screen.
    static void leaveCheckout();
    /// The check is on show and nothing covers it, so no order is under way.
    static bool isCheckOpen();
};
