#pragma once

#include "ui/navigation/BaseHandler.h"

/// Takes the restaurant that the guest has tapped and lets the start-up chain go on.
class PlacesHandler : public BaseHandler {
public:
    static void perform(const CustomEvent &event);
};
