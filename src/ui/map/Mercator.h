#pragma once

#include <QList>
#include <QRectF>

/// A place on Earth, in degrees.
struct GeoPoint {
    double latitude = 0;
    double longitude = 0;
};

/// The Web Mercator projection. World coordinates are the pixels of the deepest zoom level, from the north-west corner.
namespace Mercator {

constexpr int kTileSize = 256;
constexpr int kDeepestLevel = 19;
constexpr double kWorldSize = kTileSize << kDeepestLevel;

/// A place beyond the projection's edges, such as a pole, lands on the edge.
QPointF toWorld(GeoPoint place);
/// The smallest box around world points. It has no extent when they coincide.
QRectF boundsOf(const QList<QPointF> &points);

} // namespace Mercator

/// One square of the tile pyramid.
struct TileId {
    int level = 0;
    int column = 0;
    int row = 0;

    /// The tiles of a level that touch a box of the world.
    static QList<TileId> covering(const QRectF &area, int level);
    QRectF area() const;

    auto operator<=>(const TileId &) const = default;
};
