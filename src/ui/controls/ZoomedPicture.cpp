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
    m_isNew = true;
    update();
}

// The bitmap is made only for the texture and goes with it: at the device's pixels it is as large as the screen, and
// the texture holds the same pixels. The scene graph asks again when it has lost the texture.
QSGNode *ZoomedPicture::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    auto *node = static_cast<QSGSimpleTextureNode *>(old);
    if (std::exchange(m_isNew, false) || !node) {
        const QSize points = size().toSize();
        const QImage bitmap = m_name.isEmpty() || points.isEmpty()
                                  ? QImage()
                                  : ImageScaler::zoomBitmapData(Textures::image(m_name), points.width(),
                                                                points.height(), DeviceManager::shared().scaleFactor());
        if (bitmap.isNull()) {
            delete node;
            return nullptr;
        }
        if (!node) {
            node = new QSGSimpleTextureNode;
            node->setOwnsTexture(true);
            node->setFiltering(QSGTexture::Linear);
        }
        const QSGTexture *previous = node->texture();
        node->setTexture(window()->createTextureFromImage(bitmap));
        delete previous;
    }
    node->setRect(boundingRect());
    return node;
}
