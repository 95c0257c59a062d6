#pragma once

class EventRouter;

/// The routes that lead from one feature's screen to another's.
class NavigationRoutes {
public:
    explicit NavigationRoutes(EventRouter &events);

    /// Pushes the cart, which the stack then holds only once. Ignored while a transition runs.
    static void openCart();
};
