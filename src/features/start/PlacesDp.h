#pragma once

#include "ui/lists/RowModel.h"

/// The rows of the restaurant choice: the holder's header picture, if it has one, and a picture for each candidate.
class PlacesDp {
public:
    static ListLayout layout();
    static Rows rows();
};
