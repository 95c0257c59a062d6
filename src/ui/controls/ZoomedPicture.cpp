#include "ui/controls/ZoomedPicture.h"

#include "platform/DeviceManager.h"
#include "transport/ImageScaler.h"
#include "ui/theme/Textures.h"

#include <QQuickWindow>
#include <QSGSimpleTextureNode>

ZoomedPicture::ZoomedPicture(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

void ZoomedPicture::setName(const QString &name)
{
    if (name == m_name)
        return;
    m_name = name;
    scale();
    emit nameChanged();
}

void ZoomedPicture::geometryChange(const QRectF &now, const QRectF &before)
{
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size())
        scale();
}

void ZoomedPicture::scale()
{
    const QSize points = size().toSize();
    m_bitmap = m_name.isEmpty() || points.isEmpty()
                   ? QImage()
                   : ImageScaler::zoomBitmapData(Textures::image(m_name), points.width(), points.height(),
                                                 DeviceManager::shared().scaleFactor());
    m_isNew = true;
    update();
}

QSGNode *ZoomedPicture::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    if (m_bitmap.isNull()) {
        delete old;
        return nullptr;
    }
    auto *node = static_cast<QSGSimpleTextureNode *>(old);
    if (!node) {
        node = new QSGSimpleTextureNode;
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
    }
    if (std::exchange(m_isNew, false) || !node->texture()) {
        const QSGTexture *previous = node->texture();
        node->setTexture(window()->createTextureFromImage(m_bitmap));
        delete previous;
    }
    node->setRect(boundingRect());
    return node;
}
