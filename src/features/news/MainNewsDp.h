#pragma once

#include "features/news/NewsRows.h"
#include "ui/lists/RowModel.h"

struct MNews;

/// The rows of the news tab: a title and a picture for every current item.
class MainNewsDp {
public:
    static Rows rows();
    /// With the countdown as it stands now.
    static NewsRow rowOf(const MNews &news);
};
