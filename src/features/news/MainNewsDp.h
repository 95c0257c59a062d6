#pragma once

#include "features/news/NewsRows.h"
#include "ui/lists/RowModel.h"

struct MNews;

/// The rows of the news tab: a title and a picture for every current item.
class MainNewsDp {
public:
    /// Makes the rows of a list that has none; a list with rows has those that it shows refreshed in place.
    static void update(RowModel &list);
    /// With the countdown as it stands now.
    static NewsRow rowOf(const MNews &news);
};
