#pragma once

#include "ui/map/Mercator.h"

/// Which part of the world a map shows, and where on the map a world point lies. It never leaves the world or the
/// range of scales.
class MapCamera {
public:
    /// A scale is points of the view per world pixel. These are the zoom levels 2 and 19.
    static constexpr double kMinimumScale = 1.0 / (1 << 17);
    static constexpr double kMaximumScale = 1;

    /// The scale at which a box of the world just fills a view. Infinite for a box without extent.
    static double scaleToFit(QSizeF box, QSizeF view);

    QSizeF size() const { return m_size; }
    void setSize(QSizeF size) { m_size = size; }
    QPointF centre() const { return m_centre; }
    void setCentre(QPointF world);
    double scale() const { return m_scale; }
    void setScale(double scale);
    /// Degrees by which the world is turned clockwise.
    double rotation() const { return m_rotation; }
    void setRotation(double degrees) { m_rotation = degrees; }

    /// Moves the centre so that a world point lies at this place of the view.
    void pin(QPointF world, QPointF place) { setCentre(m_centre + world - toWorld(place)); }

    QPointF toView(QPointF world) const;
    QPointF toWorld(QPointF place) const;
    /// The box of the world around all that is in view.
    QRectF visibleArea() const;
    /// The zoom level whose tiles are nearest to their natural size.
    int level() const;

private:
    QPointF middle() const { return {m_size.width() / 2, m_size.height() / 2}; }

    QSizeF m_size{0, 0};
    QPointF m_centre{Mercator::kWorldSize / 2, Mercator::kWorldSize / 2};
    double m_scale = kMinimumScale;
    double m_rotation = 0;
};
