#pragma once

#include "state/Order.h"

#include <optional>
#include <vector>

/// Prices the modifier lines of one product by its modifier tree. None when the tree does not offer one of them, a
/// limit is passed or a required choice is missing.
std::optional<std::vector<Line>> priceModifiers(const Json &tree, const std::vector<Line> &sent);
