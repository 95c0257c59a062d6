#pragma once

#include "features/check/CheckRows.h"

#include <optional>

/// The cells of the change: the input for a typed amount, then a button for each of the owner's amounts.
class CheckChangeDp {
public:
    /// With `typed`, the input shows that text and stays selected, even when "50" on the way to "500" is a preset.
    static CheckChangeRow row(const std::optional<QString> &typed);
};
