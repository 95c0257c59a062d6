#pragma once

#include "content/Content.h"
#include "state/Client.h"
#include "state/Order.h"

#include <deque>
#include <string>

/// The clients and the orders, and the bonus points that pass between them.
class Ledger {
public:
    explicit Ledger(const Content &content) : m_content(content) {}

    /// Makes a new client for an unknown number.
    Client &clientWithPhone(const std::string &digits);

    /// Keeps one entry for each address, the latest used first.
    void saveAddress(Client &client, const Json &value);
    void addPoints(Client &client, Transaction transaction);

    std::deque<Order> &orders() { return m_orders; }
    Order *order(int id);

    /// Numbers the order and takes the points for its presents.
    Order &place(Order order);

    /// An order earns its points once it is paid, or to be paid on delivery.
    void setPayment(Order &order, Payment payment);

    /// Gives back the points spent and takes back those earned.
    void cancel(Order &order);

private:
    Client *clientOf(const Order &order);

    const Content &m_content;
    std::deque<Client> m_clients;
    std::deque<Order> m_orders;
    int m_lastEntryId = 0;
};
