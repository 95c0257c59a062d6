#pragma once

/// The place of the privacy-policy line in a list. Its texts are fixed, so it holds nothing.
struct ConfidenceRow {
    static constexpr auto kType = "ConfidenceRenderer";

    bool operator==(const ConfidenceRow &) const = default;
};
