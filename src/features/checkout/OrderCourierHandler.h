#pragma once

class OrderFormScreen;
struct CustomEvent;

/// What the rows of the courier form ask for.
class OrderCourierHandler {
public:
    static void perform(OrderFormScreen &form, const CustomEvent &event);
};
