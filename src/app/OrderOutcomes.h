#pragma once

#include "app/PaymentOutcomes.h"

#include <QObject>

class ClStackScreenNavigator;

/// What follows the server's answers about the check and the order. An order is never sent again by itself.
class OrderOutcomes : public QObject {
public:
    OrderOutcomes(EventRouter &events, ReplyRouter &replies, ClStackScreenNavigator &navigator);

private:
    void dropOutdatedCheck();
    bool onCreateCheck(const ApiEvent &event);
    bool onCreateOrder(const ApiEvent &event);
    void onOrderTaken(const ApiEvent &event);

    PaymentOutcomes m_payment;
    bool m_isCheckOutdated = false;
};
