#pragma once

#include "support/Json.h"

#include <ctime>
#include <string>
#include <vector>

constexpr int kCourier = 1;
constexpr int kPickUp = 2;

constexpr int kAlfaCard = 2;
constexpr int kSberCard = 16;

constexpr bool isPaidOnBankPage(int paySystem)
{
    return paySystem == kAlfaCard || paySystem == kSberCard;
}

enum class Payment {
    OnDelivery,
    Awaited,
    /// The guest may try again.
    Declined,
    /// The bank takes no further attempt.
    Refused,
    /// The bank does not say.
    Unknown,
    Paid,
};

NLOHMANN_JSON_SERIALIZE_ENUM(Payment, {{Payment::OnDelivery, "onDelivery"},
                                       {Payment::Awaited, "awaited"},
                                       {Payment::Declined, "declined"},
                                       {Payment::Refused, "refused"},
                                       {Payment::Unknown, "unknown"},
                                       {Payment::Paid, "paid"}})

/// A priced product, modifier or present. The prices of a present are bonus points, in hundredths.
struct Line {
    int id = 0;
    int amount = 0;
    Cents price = 0;
    Cents discountedPrice = 0;
    std::vector<Line> modifiers;
    std::string presentType;
    int stepId = 0;

    /// One unit with its modifiers, after the discount.
    Cents unitPrice() const;
};

struct Bill {
    std::vector<Line> products;
    std::vector<Line> presents;
    Cents basket = 0;
    Cents discount = 0;
    Cents delivery = 0;
    bool isDeliverySetByManager = false;
    int pointsSpent = 0;

    Cents total() const { return basket - discount + delivery; }
};

struct Order {
    int id = 0;
    std::string hash;
    int ownerId = 0;
    /// 0 when the guest was not signed in.
    int clientId = 0;
    std::string phone;
    std::string locale;
    std::time_t created = 0;
    int deliveryId = kCourier;
    /// A wire time; empty for as soon as possible.
    std::string dueTime;
    Bill bill;
    int paySystem = 0;
    Payment payment = Payment::OnDelivery;
    /// The secret part of the bank page's address.
    std::string formKey;
    int status = 0;
    bool isCancelled = false;
    bool isRewarded = false;
    int pointsEarned = 0;
    std::vector<Json> reviews;
    /// The data of "CreateOrder" as it arrived.
    Json request;

    bool canBePaid() const { return !isCancelled && (payment == Payment::Awaited || payment == Payment::Declined); }
};
