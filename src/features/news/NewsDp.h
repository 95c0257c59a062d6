#pragma once

#include "ui/lists/RowModel.h"

struct MNews;

/// The rows of a news page: picture, title, description and the linked products.
class NewsDp {
public:
    static Rows rows(const MNews &news);
};
