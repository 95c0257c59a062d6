#pragma once

#include "ui/navigation/BaseHandler.h"

/// Carries out both steps of signing in. It refuses no input: the server's answer decides.
class LoginHandler : public BaseHandler {
public:
    /// The event's value is the text of the screen's input.
    static void perform(const CustomEvent &event);
};
