#pragma once

class EventRouter;

/// The routes that lead from one feature's screen to another's.
void addNavigationRoutes(EventRouter &events);

/// Pushes the cart, which the stack then holds only once. Ignored while a transition runs.
void openCart();
