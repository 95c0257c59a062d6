#pragma once

#include "app/PaymentOutcomes.h"

/// What follows the server's answers about the check and the order. An order is never sent again by itself.
class OrderOutcomes {
public:
    OrderOutcomes(EventRouter &events, ReplyRouter &replies);

private:
    bool onCreateOrder(const ApiEvent &event);
    void onOrderTaken(const ApiEvent &event);

    PaymentOutcomes m_payment;
};
