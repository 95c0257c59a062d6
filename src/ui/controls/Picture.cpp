#include "ui/controls/Picture.h"

#include "core/Scheduler.h"
#include "transport/CacheManager.h"
#include "transport/PictureCache.h"
#include "ui/theme/Textures.h"

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QSGImageNode>

namespace {

constexpr int kFadeMs = 200;
constexpr Scheduler::Duration kLongestDeferral{500};
// Rows of slightly different heights then share one decoded picture.
constexpr int kSizeStep = 32;

QSize requestFor(QSizeF pixels)
{
    const auto roundedUp = [](qreal side) { return std::max(0, qCeil(side / kSizeStep) * kSizeStep); };
    return {roundedUp(pixels.width()), roundedUp(pixels.height())};
}

QRectF centred(QSizeF size, const QRectF &bounds)
{
    QRectF rect({}, size);
    rect.moveCenter(bounds.center());
    return rect;
}

/// The corners are cut out of the pixels, since the software scene graph can mask nothing.
QImage withRoundCorners(QImage image, qreal radius)
{
    image.setDevicePixelRatio(1);
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    QPainterPath corners;
    corners.addRect(image.rect());
    corners.addRoundedRect(image.rect(), radius, radius);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    painter.fillPath(corners, Qt::black);
    painter.end();
    return image;
}

QSGImageNode *makeNode(QQuickWindow *window, QImage image, const QRectF &bounds, Picture::Fill fill, qreal radius)
{
    QRectF target = bounds;
    QRectF part = image.rect();
    if (fill == Picture::Fit)
        target = centred(part.size().scaled(bounds.size(), Qt::KeepAspectRatio), bounds);
    else
        part = centred(bounds.size().scaled(part.size(), Qt::KeepAspectRatio), part);

    if (radius > 0 && !part.toRect().isEmpty()) {
        image = withRoundCorners(image.copy(part.toRect()), radius * part.width() / target.width());
        part = image.rect();
    }

    QSGImageNode *node = window->createImageNode();
    node->setTexture(window->createTextureFromImage(image));
    node->setOwnsTexture(true);
    node->setFiltering(QSGTexture::Linear);
    node->setSourceRect(part);
    node->setRect(target);
    return node;
}

} // namespace

Picture::Picture(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    connect(this, &Picture::lookChanged, this, &Picture::redraw);
}

Picture::~Picture() = default;

void Picture::setSource(const QString &source)
{
    if (source == m_source)
        return;
    // A recycled row must never show, or be handed later, the picture of the record that it had before.
    cache().cancel(this);
    m_fade.stop();
    m_wait.stop();
    m_waiting = {};
    m_source = source;
    m_image = {};
    m_failed = false;
    m_requested = {};
    polish();
    redraw();
    emit sourceChanged();
    emit statusChanged();
}

void Picture::setImage(const QVariant &image)
{
    m_image = {};
    receive(image.value<QImage>(), false);
}

qreal Picture::aspectRatio() const
{
    return isReady() ? qreal(m_image.width()) / m_image.height() : 0;
}

void Picture::geometryChange(const QRectF &now, const QRectF &before)
{
    QQuickItem::geometryChange(now, before);
    if (now.size() == before.size())
        return;
    polish();
    redraw();
}

// Asking here, once the layout has settled, spares the cache the sizes that the item merely passes through.
void Picture::updatePolish()
{
    const QSize wanted = requestFor(size() * window()->effectiveDevicePixelRatio());
    if (m_failed || wanted.isNull() || m_requested.expandedTo(wanted) == m_requested)
        return;
    m_requested = wanted;
    // No address is no picture; the fallback stands only for one that could not be had.
    if (m_source.isEmpty())
        return;

    cache().cancel(this);
    if (const QImage held = cache().find(m_source, wanted); !held.isNull())
        receive(held, false);
    else
        cache().load(m_source, wanted, this, [this](const QImage &image) { arrive(image); });
}

PictureCache &Picture::cache()
{
    if (m_sharesCache)
        return CacheManager::textureCache();
    if (!m_ownCache)
        m_ownCache = std::make_unique<PictureCache>();
    return *m_ownCache;
}

void Picture::setDeferred(bool isDeferred)
{
    if (std::exchange(m_isDeferred, isDeferred) == isDeferred)
        return;
    if (!isDeferred && m_wait.isActive())
        showWaiting();
    emit deferredChanged();
}

void Picture::arrive(const QImage &image)
{
    m_waiting = image;
    if (m_isDeferred)
        m_wait.start(static_cast<int>(Scheduler::scaled(kLongestDeferral).count()), this);
    else
        showWaiting();
}

void Picture::timerEvent(QTimerEvent *)
{
    showWaiting();
}

void Picture::showWaiting()
{
    m_wait.stop();
    receive(std::exchange(m_waiting, {}), true);
}

void Picture::receive(const QImage &image, bool waited)
{
    // When only a larger copy fails, the one in hand serves on.
    if (image.isNull() && isReady())
        return;
    if (waited && !isReady())
        m_fade.start(kFadeMs);
    m_image = image;
    m_failed = image.isNull();
    redraw();
    emit statusChanged();
}

void Picture::redraw()
{
    m_isTextureStale = true;
    update();
}

QSGNode *Picture::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    auto *root = old ? static_cast<QSGOpacityNode *>(old) : new QSGOpacityNode;
    if (std::exchange(m_isTextureStale, false) || !old) {
        delete root->firstChild();
        const QImage image = m_failed ? Textures::image(m_fallback) : m_image;
        if (!image.isNull() && !size().isEmpty())
            root->appendChildNode(makeNode(window(), image, boundingRect(), m_fill, m_radius));
    }
    root->setOpacity(m_fade.progress());
    return root;
}
