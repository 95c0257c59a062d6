#pragma once

#include "features/check/CheckRows.h"

/// The buttons of the pay systems on offer, with the chosen one selected.
class CheckPayDp {
public:
    static CheckPayRow row();
};
