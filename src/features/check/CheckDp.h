#pragma once

#include "ui/lists/RowModel.h"

#include <optional>

/// The rows of the check screen: the receipt, the server's warnings, the ways to pay and the send button.
class CheckDp {
public:
    /// With `typedChange`, the change row shows that text in its input, which stays selected.
    static Rows rows(const std::optional<QString> &typedChange = std::nullopt);
};
