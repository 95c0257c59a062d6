#include "ui/controls/ZoomedPicture.h"

#include "platform/DeviceManager.h"
#include "transport/ImageScaler.h"
#include "ui/theme/Textures.h"

#include <QQuickWindow>
#include <QSGSimpleTextureNode>
#include <QtMath>

#include <algorithm>
#include <future>
#include <mutex>

namespace {

struct Order {
    QString name;
    QSize points;
    int scaleFactor;

    bool operator==(const Order &) const = default;
};

QImage zoomed(const Order &order)
{
    return ImageScaler::zoomBitmapData(Textures::image(order.name), order.points.width(), order.points.height(),
                                       order.scaleFactor);
}

struct Ahead {
    std::mutex mutex;
    QList<std::pair<Order, std::shared_future<QImage>>> pictures;
};

Ahead &ahead()
{
    static Ahead ahead;
    return ahead;
}

} // namespace

void ZoomedPicture::scaleAhead(const QString &name, QSize points, int scaleFactor)
{
    const Order order{name, points, scaleFactor};
    Ahead &pending = ahead();
    const std::scoped_lock lock(pending.mutex);
    pending.pictures.append({order, std::async(std::launch::async, [order] { return zoomed(order); })});
}

QImage ZoomedPicture::scaled(const QString &name, QSize points, int scaleFactor)
{
    const Order order{name, points, scaleFactor};
    std::shared_future<QImage> picture;
    {
        Ahead &pending = ahead();
        const std::scoped_lock lock(pending.mutex);
        const auto found =
            std::ranges::find(pending.pictures, order, &std::pair<Order, std::shared_future<QImage>>::first);
        if (found != pending.pictures.end()) {
            picture = found->second;
            pending.pictures.erase(found);
        }
    }
    return picture.valid() ? picture.get() : zoomed(order);
}

void ZoomedPicture::forgetAhead()
{
    Ahead &pending = ahead();
    const std::scoped_lock lock(pending.mutex);
    pending.pictures.clear();
}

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

// The device's factor, capped at the window's own pixels per point: a simulated phone's factor on a desktop window
// would make a texture up to nine times as large as the pixels that it covers.
int ZoomedPicture::scaleFactor(qreal windowPixelsPerPoint)
{
    return std::min(DeviceManager::shared().scaleFactor(), std::max(1, qCeil(windowPixelsPerPoint)));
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
        const int factor = scaleFactor(window()->effectiveDevicePixelRatio());
        const QImage bitmap = m_name.isEmpty() || points.isEmpty() ? QImage() : scaled(m_name, points, factor);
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
