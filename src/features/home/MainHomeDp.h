#pragma once

#include "ui/lists/RowModel.h"

#include <optional>

/// The rows of the home tab: the sections that the account data names, as far as they apply to this guest.
class MainHomeDp {
public:
    static constexpr auto kNewsBanner = "news-banner";

    /// `newsTurn` counts the turns of the news banner. A section's title row has the content id as its key.
    static Rows rows(int newsTurn);
    /// The news marked for the home tab.
    static int newsCount();
    /// The banner as it stands at that turn, under the key `kNewsBanner`; none without news.
    static std::optional<Row> newsBanner(int turn);
};
