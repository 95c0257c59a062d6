#pragma once

#include "ui/lists/RowModel.h"

struct MNews;

/// The rows of a news page: picture, title, description and the linked products.
class NewsDp {
public:
    /// Fills the list, or brings the rows that it has up to date in place.
    static void update(RowModel &list, const MNews &news);
};
