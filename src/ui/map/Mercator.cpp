/*
 * Projects degrees onto a square plane, measured in the pixels of the deepest level, and cuts that
 * plane into the tiles of a level.
 */
#include "ui/map/Mercator.h"

#include <QPolygonF>
#include <QtMath>

#include <algorithm>

namespace {

// Where the projected world becomes square.
constexpr double kEdgeLatitude = 85.0511287798;

// Level 0 is one tile as wide as the world, and each deeper level halves the side, down to 256 at
// level 19.
double tileSide(int level)
{
    return std::ldexp(Mercator::kWorldSize, -level);
}

} // namespace

QPointF Mercator::toWorld(GeoPoint place)
{
    // At a pole the sine is 1 and its atanh infinite, so the latitude is clamped first.
    const double latitude = qDegreesToRadians(std::clamp(place.latitude, -kEdgeLatitude, kEdgeLatitude));
    const double longitude = std::clamp(place.longitude, -180.0, 180.0);
    return QPointF(0.5 + longitude / 360, 0.5 - std::atanh(std::sin(latitude)) / (2 * M_PI)) * kWorldSize;
}

QRectF Mercator::boundsOf(const QList<QPointF> &points)
{
    return QPolygonF(points).boundingRect();
}

QList<TileId> TileId::covering(const QRectF &area, int level)
{
    const double side = tileSide(level);
    const auto first = [&](double edge) { return std::max(0, qFloor(edge / side)); };
    // The end is exclusive: an area that stops exactly on a tile's edge leaves out the next tile.
    const auto end = [&](double edge) { return std::min(1 << level, qCeil(edge / side)); };

    QList<TileId> tiles;
    for (int row = first(area.top()); row < end(area.bottom()); ++row) {
        for (int column = first(area.left()); column < end(area.right()); ++column)
            tiles.append({level, column, row});
    }
    return tiles;
}

QRectF TileId::area() const
{
    const double side = tileSide(level);
    return {column * side, row * side, side, side};
}
