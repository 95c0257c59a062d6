#pragma once

#include "features/checkout/OrderFormScreen.h"

/// The form of an order that a courier brings. A confirmed address goes to the geocoder, whose reply leads to the
/// check.
class OrderCourierScreen : public OrderFormScreen {
    Q_OBJECT

public:
    OrderCourierScreen();

    void update() override;

protected:
    void commitData() override;
    void perform(const CustomEvent &event) override;
    void checkCurrentData() override;

private:
    /// Marks the inputs that hold a wrong value.
    void showErrors();

    /// The inputs that the last confirm marked, for as long as they stay wrong.
    QList<OrderForm::Field> m_marked;
};
