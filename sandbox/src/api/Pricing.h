#pragma once

#include "api/Call.h"
#include "api/OrderForm.h"

/// Prices an order form from the owner's catalogue and the rules. The prices that the app sent count for nothing.
class Pricing {
public:
    Pricing(const Call &call, const OrderForm &form);

    const Bill &bill() const { return m_bill; }

    /// Why the order cannot be taken; empty when it can.
    const Json &errors() const { return m_errors; }
    const Json &warnings() const { return m_warnings; }

private:
    void checkDestination();
    void priceProducts();
    int discountPercent();
    void applyDiscount(int percent);
    void pricePresents();
    void priceDelivery();
    void addError(const std::string &id, int productId = 0, const Placeholders &values = {});
    void addWarning(const std::string &id, const Placeholders &values = {});

    const Call &m_call;
    const OrderForm &m_form;
    const Catalogue &m_catalogue;
    Bill m_bill;
    Json m_errors = Json::array();
    Json m_warnings = Json::array();
};
