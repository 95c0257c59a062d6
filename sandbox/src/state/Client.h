#pragma once

#include "support/Json.h"

#include <ctime>
#include <string>
#include <vector>

/// Bonus points given or, when negative, taken.
struct Transaction {
    int id = 0;
    std::time_t created = 0;
    int points = 0;
    /// A key of messages.json.
    std::string reason;
    int orderId = 0;
};

struct SavedAddress {
    int id = 0;
    /// The "addressValue" of the wire.
    Json value;
};

/// A guest who has signed in, known by the digits of a phone number.
struct Client {
    int id = 0;
    std::string phone;
    std::string name;
    std::string birthday;
    /// What earns the rank.
    Cents spent = 0;
    std::vector<SavedAddress> addresses;
    std::vector<Transaction> transactions;

    int balance() const;

    /// The highest of the rules' ranks that the client has reached; null when none.
    Json rank(const Json &rules) const;
};
