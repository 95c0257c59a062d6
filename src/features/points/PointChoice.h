#pragma once

#include "domain/place/MPoint.h"

/// The choice of the pick-up point at start, whether the guest makes it or there is only one.
class PointChoice {
public:
    /// The points of the order's city, of any kind, even none; the whole account's when there is no city.
    static QList<MPoint> candidates();
    /// Gives the order this point and stores it; the order keeps its city.
    static void apply(const MPoint &point);
};
