#include "state/Ledger.h"

#include <algorithm>

namespace {

constexpr int kFirstClientId = 70001;
constexpr int kFirstOrderId = 5001;

} // namespace

Client &Ledger::clientWithPhone(const std::string &digits)
{
    const auto known = std::ranges::find(m_clients, digits, &Client::phone);
    if (known != m_clients.end())
        return *known;
    return m_clients.emplace_back(Client{.id = kFirstClientId + static_cast<int>(m_clients.size()), .phone = digits});
}

void Ledger::saveAddress(Client &client, const Json &value)
{
    auto &addresses = client.addresses;
    const auto known = std::ranges::find(addresses, value, &SavedAddress::value);
    if (known == addresses.end())
        addresses.insert(addresses.begin(), {++m_lastEntryId, value});
    else
        std::rotate(addresses.begin(), known, known + 1);
}

void Ledger::addPoints(Client &client, Transaction transaction)
{
    if (transaction.points == 0)
        return;
    transaction.id = ++m_lastEntryId;
    client.transactions.push_back(std::move(transaction));
}

Order *Ledger::order(int id)
{
    const auto found = std::ranges::find(m_orders, id, &Order::id);
    return found == m_orders.end() ? nullptr : &*found;
}

Order &Ledger::place(Order draft)
{
    draft.id = kFirstOrderId + static_cast<int>(m_orders.size());
    draft.hash = randomText(32);
    draft.formKey = randomText(32);
    Order &order = m_orders.emplace_back(std::move(draft));
    if (Client *client = clientOf(order))
        addPoints(*client, {0, order.created, -order.bill.pointsSpent, "points_spent", order.id});
    setPayment(order, order.payment);
    return order;
}

void Ledger::setPayment(Order &order, Payment payment)
{
    order.payment = payment;
    Client *client = clientOf(order);
    if (!client || order.isRewarded || order.isCancelled ||
        (payment != Payment::Paid && payment != Payment::OnDelivery))
        return;

    const Cents goods = order.bill.basket - order.bill.discount;
    order.isRewarded = true;
    order.pointsEarned = intOf(eurosOf(goods) * numberOf(at(m_content.rules(), {"pointsPerEuro"})));
    client->spent += goods;
    addPoints(*client, {0, order.created, order.pointsEarned, "points_earned", order.id});
}

void Ledger::cancel(Order &order)
{
    if (order.isCancelled)
        return;
    order.isCancelled = true;
    order.status = intOf(at(m_content.rules(), {"statuses", "cancelled"}));
    Client *client = clientOf(order);
    if (!client)
        return;
    if (order.isRewarded)
        client->spent -= order.bill.basket - order.bill.discount;
    addPoints(*client,
              {0, std::time(nullptr), order.bill.pointsSpent - order.pointsEarned, "points_returned", order.id});
}

Client *Ledger::clientOf(const Order &order)
{
    const auto found = std::ranges::find(m_clients, order.clientId, &Client::id);
    return found == m_clients.end() ? nullptr : &*found;
}
