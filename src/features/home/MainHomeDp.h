#pragma once

#include "ui/lists/RowModel.h"

/// The rows of the home tab: the sections that the account data names, as far as they apply to this guest.
class MainHomeDp {
public:
    /// `newsTurn` counts the turns of the news banner. A section's title row has the content id as its key.
    static Rows rows(int newsTurn);
};
