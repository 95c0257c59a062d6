#pragma once

class EventRouter;

/// The routes that lead from one feature's screen to another's.
class NavigationRoutes {
public:
    explicit NavigationRoutes(EventRouter &events);

    /// Drops the cart's lines of amount 0 and shows it, as its app-bar button does. Ignored while a transition runs.
    static void openCart();
    /// Pushes the cart as it is, which the stack then holds only once. Ignored while a transition runs.
    static void showCart();
};
