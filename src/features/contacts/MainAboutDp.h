#pragma once

#include "ui/lists/RowModel.h"

class InfoBlocks;

/// The rows of the contacts tab: one block for each of the owner's points.
class MainAboutDp {
public:
    static Rows rows(const InfoBlocks &infoBlocks);
};
