#pragma once

class OrderFormScreen;
struct CustomEvent;

/// What the rows of the pick-up form ask for.
class OrderSelfHandler {
public:
    static void perform(OrderFormScreen &form, const CustomEvent &event);
};
