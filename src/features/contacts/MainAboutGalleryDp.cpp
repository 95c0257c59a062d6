#include "features/contacts/MainAboutGalleryDp.h"

#include "core/LocalesManager.h"
#include "domain/catalogue/ImagesManager.h"
#include "domain/place/MPoint.h"

namespace {
// Only those that can reach into the strip, which does not scroll.
constexpr int kThumbnailsInStrip = 4;
} // namespace

AboutGalleryRow MainAboutGalleryDp::row(const MPoint &point)
{
    AboutGalleryRow row{.name = translate(point.name)};
    for (const MPhoto &photo : point.gallery) {
        if (row.thumbnails.size() < kThumbnailsInStrip)
            row.thumbnails.append(ImagesManager::shared().getItem(photo.preview).source);
        row.pictures.append(ImagesManager::shared().getItem(photo.standard).source);
    }
    return row;
}
