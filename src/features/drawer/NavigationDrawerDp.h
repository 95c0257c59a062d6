#pragma once

#include "core/Screens.h"
#include "ui/lists/RowModel.h"

/// The blocks of the side drawer, from the sign-in state, the settings and the account data. `screen` is the active
/// screen of the stack, under the drawer.
class NavigationDrawerDp {
public:
    static Rows rows(Screens::Id screen);
};
