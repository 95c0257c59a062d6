/*
 * Works out the place and the look of one dash.
 */
#include "features/product/ProductIndicatorRenderer.h"

#include "ui/theme/AppTheme.h"

QRectF ProductIndicatorRenderer::dash(QSizeF strip) const
{
    // A strip 200 wide with 4 rows has cells of 50, so dash 2 starts at 100 and is 43.5 wide.
    const qreal cell = strip.width() / m_rows;
    return {m_index * cell, 0, 0.87 * cell, strip.height()};
}

SkinLook ProductIndicatorRenderer::skin(bool isSelected)
{
    return isSelected ? AppTheme::getProductIndicatorSelected() : AppTheme::getProductIndicator();
}
