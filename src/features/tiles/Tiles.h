#pragma once

#include "features/tiles/TileRows.h"
#include "ui/lists/RowModel.h"

struct MImage;

/// Makes the picture rows that the tabs of the main screen and the menu share.
class Tiles {
public:
    /// The shape of a banner whose picture has no known size.
    static constexpr double kBannerHeightRatio = 0.4;

    static BannerRow banner(const QString &name, const MImage &image, Operations::Operation operation);
    static QString balanceText();
    /// One or two sections to a row, as the holder has set it. A tap reports "CATEGORY" with the section's id as value.
    static Rows categories(const QList<int> &ids);
};
