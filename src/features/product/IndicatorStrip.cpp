/*
 * Draws all dashes in one item, with one child node per dash. The setters and a resize only record
 * what is stale and request a paint; updatePaintNode then matches the number of nodes to m_count
 * and redraws either every dash or just the two whose mark changed.
 */
#include "features/product/IndicatorStrip.h"

#include "features/product/ProductIndicatorRenderer.h"
#include "ui/controls/TextureNode.h"

IndicatorStrip::IndicatorStrip(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

void IndicatorStrip::setCount(int count)
{
    if (std::exchange(m_count, std::max(0, count)) == m_count)
        return;
    m_isLaidOut = false;
    update();
    emit countChanged();
}

void IndicatorStrip::setCurrentIndex(int index)
{
    // The index is not clamped here, so it may lie outside the strip; updatePaintNode then marks
    // no dash.
    if (std::exchange(m_currentIndex, index) == index)
        return;
    update();
    emit currentIndexChanged();
}

void IndicatorStrip::geometryChange(const QRectF &now, const QRectF &before)
{
    QQuickItem::geometryChange(now, before);
    // A mere move leaves the dashes valid, since they are placed relative to the item.
    if (now.size() != before.size()) {
        m_isLaidOut = false;
        update();
    }
}

QSGNode *IndicatorStrip::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    // The software renderer does not know where a plain node is, and would draw the dashes at the window's origin.
    QSGNode *root = old ? old : new QSGTransformNode;
    // Deleting a node also detaches it from its parent, so the child count falls and the loop
    // ends.
    while (root->childCount() > m_count)
        delete root->lastChild();
    while (root->childCount() < m_count)
        root->appendChildNode(new TextureNode);

    const auto draw = [this](QSGNode *node, int index) {
        const SkinLook skin = ProductIndicatorRenderer::skin(index == m_currentIndex);
        auto *dash = static_cast<TextureNode *>(node);
        dash->show(window(), skin.texture, skin.tint, ProductIndicatorRenderer(index, m_count).dash(size()),
                   skin.scale9Grid);
        dash->setOpacity(skin.alpha);
    };
    if (!m_isLaidOut) {
        int index = 0;
        // Following the siblings keeps this linear; childAtIndex would walk from the first child
        // for each dash.
        for (QSGNode *node = root->firstChild(); node; node = node->nextSibling())
            draw(node, index++);
    } else if (m_drawnIndex != m_currentIndex) {
        // m_drawnIndex dates from the last paint, so going from 2 through 3 to 5 between paints
        // redraws only 2 and 5.
        for (const int index : {m_drawnIndex, m_currentIndex}) {
            if (index >= 0 && index < m_count)
                draw(root->childAtIndex(index), index);
        }
    }
    m_isLaidOut = true;
    m_drawnIndex = m_currentIndex;
    return root;
}
