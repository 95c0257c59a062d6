#pragma once

#include "ui/lists/RowModel.h"

/// The rows of the contacts tab: one block for each of the owner's points.
class MainAboutDp {
public:
    /// Fills a list that has no rows; a list with rows keeps them, and its place.
    static void update(RowModel &list);
};
