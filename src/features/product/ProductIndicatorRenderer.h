#pragma once

#include "ui/theme/SkinLook.h"

#include <QRectF>

/// One dash of the strip above the product and present pages.
class ProductIndicatorRenderer {
public:
    /// The dash of row `index` of `rows`.
    ProductIndicatorRenderer(int index, int rows) : m_index(index), m_rows(rows) {}

    /// Its cell is an equal share of the strip. The dash starts at the cell's left edge and is 87 % of it wide and as
    /// high as the strip, which leaves a gap of 13 % of a cell before the next.
    QRectF dash(QSizeF strip) const;
    /// The marked skin for the selected row, the plain one for every other.
    static SkinLook skin(bool isSelected);

private:
    int m_index;
    int m_rows;
};
