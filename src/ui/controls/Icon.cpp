/*
 * Fits the named texture into the item undistorted, scaling from the natural size that `measure()`
 * stores at each change of name or side.
 */
#include "ui/controls/Icon.h"

#include "ui/controls/TextureNode.h"
#include "ui/theme/Textures.h"

void Icon::setSide(qreal side)
{
    if (side == m_side)
        return;
    m_side = side;
    measure();
    emit sideChanged();
}

void Icon::measure()
{
    m_natural = Textures::size(name());
    const QSizeF wanted = m_side > 0 ? QSizeF(m_side, m_side) : m_natural;
    setImplicitSize(wanted.width(), wanted.height());
}

QSGNode *Icon::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    if (m_natural.isEmpty()) {
        delete old;
        return nullptr;
    }
    // A 40x20 texture in a 100x100 item becomes 100x50, and centring then moves it down by 25.
    QRectF target({}, m_natural.scaled(size(), Qt::KeepAspectRatio));
    target.moveCenter(boundingRect().center());

    auto *node = old ? static_cast<TextureNode *>(old) : new TextureNode;
    node->show(window(), name(), tint(), target);
    return node;
}
