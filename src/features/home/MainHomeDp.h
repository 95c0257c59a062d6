#pragma once

#include "domain/catalogue/NewsManager.h"
#include "ui/lists/RowModel.h"

#include <optional>

/// The rows of the home tab: the sections that the account data names, as far as they apply to this guest.
class MainHomeDp {
public:
    static constexpr auto kNewsBanner = "news-banner";

    /// Makes the rows of a list that has none, with the banner at its first turn; a section's title row has the
    /// content id as its key. A list with rows has those that it shows refreshed in place.
    static void update(RowModel &list, const QList<MNews> &news);
    /// The news marked for the home tab.
    static QList<MNews> news();
    /// The banner of `news` as it stands at that turn, under the key `kNewsBanner`; none without news.
    static std::optional<Row> newsBanner(const QList<MNews> &news, int turn);
};
