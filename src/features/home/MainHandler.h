#pragma once

#include "ui/navigation/BaseHandler.h"

/// Carries out the taps on all tabs of the main screen.
class MainHandler : public BaseHandler {
public:
    static void perform(const CustomEvent &event);
};
