#pragma once

#include "ui/lists/RowModel.h"

/// The rows of the check screen: the receipt, the server's warnings, the ways to pay and the send button.
class CheckDp {
public:
    /// While the guest types the change it stays in the input, even when "50" on the way to "500" is also a preset.
    static Rows rows(bool isTypingChange);
};
