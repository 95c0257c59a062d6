#pragma once

#include "ui/navigation/BaseHandler.h"

/// Carries out the taps that the tabs of the main screen do not deal with themselves: it opens screens, the loyalty
/// tab, the birthday picker, the share sheet, outside links, the map and the gallery.
class MainHandler : public BaseHandler {
public:
    static void perform(const CustomEvent &event);
};
