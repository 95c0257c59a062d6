#pragma once

#include "support/journey/Guest.h"

/// The way through the side drawer, from the main screen.
struct SideDrawer {
    static void open(Guest &guest) { guest.tap(Target("Side menu")); }

    static void choose(Guest &guest, const QString &titleKey)
    {
        open(guest);
        guest.tap(Target::key(titleKey));
    }
};
