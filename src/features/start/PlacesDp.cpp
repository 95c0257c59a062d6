#include "features/start/PlacesDp.h"

#include "core/Config.h"
#include "core/LocalesManager.h"
#include "features/start/OwnerChoice.h"
#include "features/start/PlacesRows.h"
#include "ui/theme/Sizes.h"

namespace {

constexpr double kUnknownHeightRatio = 0.3;

double headerRatio(const MImage &picture)
{
    // A picture without a width would make the header endlessly high.
    if (picture.width <= 0)
        return kUnknownHeightRatio;
    return double(picture.height) / picture.width;
}

double ownerRatio(const MImage &picture)
{
    // Without a height the row could never be tapped, and a guest whose every restaurant had none would have no way on.
    return picture.height <= 0 ? kUnknownHeightRatio : headerRatio(picture);
}

} // namespace

ListLayout PlacesDp::layout()
{
    const bool hasHeader = !Config::places_header().source.isEmpty();
    return VerticalLayoutBuilder()
        .setPaddingTop(hasHeader ? 0 : Sizes::header())
        .setPaddingBottom(Sizes::bottom())
        .build();
}

Rows PlacesDp::rows()
{
    Rows rows;
    if (const MImage header = Config::places_header(); !header.source.isEmpty())
        rows.append(PlacesHeaderRow{header.source, headerRatio(header)});
    for (const OwnerInfoModel &owner : OwnerChoice::candidates()) {
        rows.append(
            PlacesRow{translateOrKeep(owner.name), owner.placesBg.source, ownerRatio(owner.placesBg), owner.id});
    }
    return rows;
}
