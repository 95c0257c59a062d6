#include "state/Client.h"

int Client::balance() const
{
    int sum = 0;
    for (const Transaction &transaction : transactions)
        sum += transaction.points;
    return sum;
}

Json Client::rank(const Json &rules) const
{
    Json reached;
    for (const Json &rank : at(rules, {"ranks"})) {
        if (spent >= centsOf(at(rank, {"fromSpent"})))
            reached = rank;
    }
    return reached;
}
