#pragma once

#include "features/check/CheckRows.h"

/// The cells of the change: the input for a typed amount, then a button for each of the owner's amounts.
class CheckChangeDp {
public:
    /// While the guest types the change it stays in the input, even when "50" on the way to "500" is also a preset.
    static CheckChangeRow row(bool isTyping);
};
