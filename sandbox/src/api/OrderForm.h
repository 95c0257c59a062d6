#pragma once

#include "api/Fields.h"
#include "state/Order.h"

#include <string>
#include <vector>

/// What "CreateCheck" and "CreateOrder" have in common, with the prices as the app believes them.
struct OrderForm {
    /// Throws a Violation when a member is missing or malformed.
    static OrderForm read(const Fields &data);

    int deliveryId = 0;
    int cityId = 0;
    std::string phone;
    std::string name;
    std::string promoCode;
    std::string dueTime;
    std::vector<Line> products;
    std::vector<Line> presents;

    /// For the courier: the address as it is saved for the client, and whether the geocoder found it.
    Json address;
    bool isLocated = false;

    /// For pick-up.
    int pointId = 0;
};
