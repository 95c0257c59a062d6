#pragma once

#include "features/contacts/AboutRows.h"

struct MPoint;

/// The thumbnails of a point's photos, and the pictures that the gallery pages through.
class MainAboutGalleryDp {
public:
    static AboutGalleryRow row(const MPoint &point);
};
