#pragma once

#include <QRectF>
#include <QString>

/// The nine-slice grids of the skins: the rectangle, in points of the texture, that stretches while the borders around
/// it keep their size. A null rectangle stands for no grid.
class ScaleGrids {
public:
    static QRectF named(const QString &grid);
    /// The grid that a texture was drawn for.
    static QRectF ofTexture(const QString &texture);
};
