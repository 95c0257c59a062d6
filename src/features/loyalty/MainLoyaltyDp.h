#pragma once

#include "ui/lists/RowModel.h"

class InfoBlocks;

/// The rows of the loyalty tab: the balance, the ways to earn more, the rules, and the history.
class MainLoyaltyDp {
public:
    static Rows rows(const InfoBlocks &infoBlocks);
};
