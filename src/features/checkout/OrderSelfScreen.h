#pragma once

#include "features/checkout/OrderFormScreen.h"

/// The form of an order that the guest picks up. Confirming it asks the server for the check.
class OrderSelfScreen : public OrderFormScreen {
    Q_OBJECT

public:
    OrderSelfScreen();

    void update() override;

protected:
    void commitData() override;
    void perform(const CustomEvent &event) override;
    void checkCurrentData() override;
};
