/*
 * Converts between world pixels and places in the view, keeping centre and scale within their
 * limits.
 */
#include "ui/map/MapCamera.h"

#include <QTransform>

#include <algorithm>
#include <cmath>

double MapCamera::scaleToFit(QSizeF box, QSizeF view)
{
    const auto limit = [](double room, double extent) { return extent > 0 ? room / extent : qInf(); };
    return std::min(limit(view.width(), box.width()), limit(view.height(), box.height()));
}

void MapCamera::setCentre(QPointF world)
{
    m_centre = {std::clamp(world.x(), 0.0, Mercator::kWorldSize), std::clamp(world.y(), 0.0, Mercator::kWorldSize)};
}

void MapCamera::setScale(double scale)
{
    m_scale = std::clamp(scale, kMinimumScale, kMaximumScale);
}

QPointF MapCamera::toView(QPointF world) const
{
    return middle() + QTransform().rotate(m_rotation).map((world - m_centre) * m_scale);
}

QPointF MapCamera::toWorld(QPointF place) const
{
    // Undoes `toView` in reverse: back from the middle, turned the other way, then divided by the
    // scale.
    return m_centre + QTransform().rotate(-m_rotation).map(place - middle()) / m_scale;
}

QRectF MapCamera::visibleArea() const
{
    const QRectF view({}, m_size);
    // A turned view is not upright in the world, so all four corners are needed.
    return Mercator::boundsOf(
        {toWorld(view.topLeft()), toWorld(view.topRight()), toWorld(view.bottomLeft()), toWorld(view.bottomRight())});
}

int MapCamera::level() const
{
    // Scale 1 gives the deepest level; 0.5 has a log of -1 and gives one less.
    return qRound(Mercator::kDeepestLevel + std::log2(m_scale));
}
