#pragma once

#include "ui/navigation/BaseHandler.h"

/// Carries out the taps that the tabs of the main screen do not deal with themselves.
class MainHandler : public BaseHandler {
public:
    static void perform(const CustomEvent &event);
};
