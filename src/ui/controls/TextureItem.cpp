/*
 * Holds the name and tint that subclasses draw with, and asks for a repaint when either or the
 * size changes.
 */
#include "ui/controls/TextureItem.h"

TextureItem::TextureItem(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

void TextureItem::setName(const QString &name)
{
    if (name == m_name)
        return;
    m_name = name;
    // Runs before the signal, so handlers of `nameChanged` find the subclass already up to date.
    textureChanged();
    update();
    emit nameChanged();
}

void TextureItem::setTint(const QColor &tint)
{
    const QColor effective = tint.alpha() == 0 ? QColor() : tint;
    if (effective == m_tint)
        return;
    m_tint = effective;
    update();
    emit tintChanged();
}

void TextureItem::geometryChange(const QRectF &now, const QRectF &before)
{
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size())
        update();
}
