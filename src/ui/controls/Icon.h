#pragma once

#include "ui/controls/TextureItem.h"

/// A texture in its own proportions, centred in the item.
class Icon : public TextureItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal size READ side WRITE setSide NOTIFY sideChanged)

public:
    using TextureItem::TextureItem;

    /// The side of the square that the icon asks for; with 0 it asks for the texture's own size.
    qreal side() const { return m_side; }
    void setSide(qreal side);

signals:
    void sideChanged();

protected:
    void textureChanged() override { measure(); }
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;

private:
    void measure();

    qreal m_side = 0;
    QSizeF m_natural{0, 0};
};
