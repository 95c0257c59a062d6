#pragma once

#include "ui/lists/RowModel.h"

/// The blocks of the side drawer, from the sign-in state, the settings and the account data.
class NavigationDrawerDp {
public:
    static Rows rows();
};
