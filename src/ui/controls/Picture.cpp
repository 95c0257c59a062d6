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

// The pixels as drawn, so that the decoder scales the picture once, off this thread, and the texture takes it as it
// comes, in place of a second copy scaled anew whenever a banner turns or a row is filled again.
QSize requestFor(QSizeF pixels)
{
    return pixels.toSize().expandedTo({0, 0});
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

QSGImageNode *imageNode(QQuickWindow *window, QSGTexture *texture, bool ownsTexture, const QRectF &part,
                        const QRectF &target)
{
    QSGImageNode *node = window->createImageNode();
    node->setTexture(texture);
    node->setOwnsTexture(ownsTexture);
    node->setFiltering(QSGTexture::Linear);
    node->setSourceRect(part);
    node->setRect(target);
    return node;
}

/// An opaque picture with round corners, as an opaque cross and four small corners that blend. The renderer then
/// blends only the corners and skips whatever lies under the rest, where one texture with cut corners would blend it
/// all. Each corner carries a pixel of its neighbours, so that smoothing joins the pieces as it joins a whole.
bool addRounded(QSGNode *root, QQuickWindow *window, const QImage &image, const QRectF &target, qreal radius)
{
    const qreal ratio = window->effectiveDevicePixelRatio();
    const qreal scaleX = target.width() / image.width();
    const qreal scaleY = target.height() / image.height();
    // The inner edges of the corners fall on whole pixels, so that the pieces meet without a seam.
    const qreal left = std::ceil((target.left() + radius) * ratio) / ratio;
    const qreal right = std::floor((target.right() - radius) * ratio) / ratio;
    const qreal top = std::ceil((target.top() + radius) * ratio) / ratio;
    const qreal bottom = std::floor((target.bottom() - radius) * ratio) / ratio;
    const auto sourceX = [&](qreal x) { return (x - target.left()) / scaleX; };
    const auto sourceY = [&](qreal y) { return (y - target.top()) / scaleY; };

    const int blockWidth = qCeil(sourceX(left)) + 1;
    const int blockHeight = qCeil(sourceY(top)) + 1;
    const int farX = image.width() - blockWidth;
    const int farY = image.height() - blockHeight;
    if (image.hasAlphaChannel() || left >= right || top >= bottom || farX < blockWidth || farY < blockHeight)
        return false;
    QImage corners(2 * blockWidth, 2 * blockHeight, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&corners);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QPoint block : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)}) {
        painter.drawImage(QPoint(block.x() * blockWidth, block.y() * blockHeight), image,
                          QRect(block.x() * farX, block.y() * farY, blockWidth, blockHeight));
    }
    painter.end();
    corners = withRoundCorners(corners, radius / scaleX);

    QSGTexture *whole = window->createTextureFromImage(image);
    const auto addWhole = [&](qreal x1, qreal y1, qreal x2, qreal y2) {
        const QRectF part(QPointF(sourceX(x1), sourceY(y1)), QPointF(sourceX(x2), sourceY(y2)));
        root->appendChildNode(
            imageNode(window, whole, root->childCount() == 0, part, QRectF(QPointF(x1, y1), QPointF(x2, y2))));
    };
    addWhole(target.left(), top, target.right(), bottom);
    addWhole(left, target.top(), right, top);
    addWhole(left, bottom, right, target.bottom());

    QSGTexture *cut = window->createTextureFromImage(corners);
    const auto addCorner = [&](bool isFarX, bool isFarY) {
        const qreal x1 = isFarX ? right : target.left();
        const qreal y1 = isFarY ? bottom : target.top();
        const QRectF shown(QPointF(x1, y1), QPointF(isFarX ? target.right() : left, isFarY ? target.bottom() : top));
        const QPointF offset(isFarX ? blockWidth - farX : 0, isFarY ? blockHeight - farY : 0);
        const QRectF part = QRectF(QPointF(sourceX(shown.left()), sourceY(shown.top())),
                                   QPointF(sourceX(shown.right()), sourceY(shown.bottom())))
                                .translated(offset);
        root->appendChildNode(imageNode(window, cut, !isFarX && !isFarY, part, shown));
    };
    addCorner(false, false);
    addCorner(true, false);
    addCorner(false, true);
    addCorner(true, true);
    return true;
}

void addPicture(QSGNode *root, QQuickWindow *window, QImage image, const QRectF &bounds, Picture::Fill fill,
                qreal radius)
{
    QRectF target = bounds;
    QRectF part = image.rect();
    if (fill == Picture::Fit)
        target = centred(part.size().scaled(bounds.size(), Qt::KeepAspectRatio), bounds);
    else
        part = centred(bounds.size().scaled(part.size(), Qt::KeepAspectRatio), part);

    // The texture holds the pixels that are shown, at the size shown, so that each frame copies them in place of
    // scaling them anew. A picture that was decoded for a larger size is scaled here.
    const QSize shown = (target.size() * window->effectiveDevicePixelRatio()).toSize();
    const bool shrinks = shown.width() < part.width() && shown.height() < part.height() && !shown.isEmpty();
    if ((radius > 0 || shrinks) && !part.toRect().isEmpty()) {
        if (part.toRect() != image.rect())
            image = image.copy(part.toRect());
        if (shrinks)
            image = image.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        part = image.rect();
    }
    if (radius > 0 && !part.isEmpty()) {
        if (addRounded(root, window, image, target, radius))
            return;
        image = withRoundCorners(image, radius * part.width() / target.width());
    }
    root->appendChildNode(imageNode(window, window->createTextureFromImage(image), true, part, target));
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
    m_isWaiting = false;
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

bool Picture::holds(const QString &source)
{
    if (!window() || source.isEmpty())
        return false;
    return !cache().find(source, requestFor(size() * window()->effectiveDevicePixelRatio())).isNull();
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
        arrive(held, false);
    else
        cache().load(m_source, wanted, this, [this](const QImage &image) { arrive(image, true); });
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
    if (!isDeferred && m_isWaiting)
        takeTurn();
    emit deferredChanged();
}

void Picture::arrive(const QImage &image, bool waited)
{
    m_waiting = image;
    m_waitingFades = waited;
    m_isWaiting = true;
    if (!m_isDeferred)
        showWaiting();
}

void Picture::showWaiting()
{
    m_isWaiting = false;
    receive(std::exchange(m_waiting, {}), m_waitingFades);
}

// Once a list stops, the pictures that it held back are shown one a frame, so that no single frame makes them all.
void Picture::takeTurn()
{
    QList<QPointer<Picture>> &queue = turns();
    if (queue.contains(this))
        return;
    queue.append(this);
    if (queue.size() == 1)
        awaitFrame(window());
}

void Picture::awaitFrame(QQuickWindow *window)
{
    if (!window)
        return showNextTurn();
    QObject::connect(window, &QQuickWindow::afterAnimating, window, &Picture::showNextTurn, Qt::SingleShotConnection);
    window->update();
}

void Picture::showNextTurn()
{
    QList<QPointer<Picture>> &queue = turns();
    while (!queue.isEmpty()) {
        // One that has gone, changed its address or whose list moves again has no turn now.
        const QPointer<Picture> next = queue.takeFirst();
        if (next && next->m_isWaiting && !next->m_isDeferred) {
            next->showWaiting();
            break;
        }
    }
    if (!queue.isEmpty())
        awaitFrame(queue.first() ? queue.first()->window() : nullptr);
}

QList<QPointer<Picture>> &Picture::turns()
{
    static QList<QPointer<Picture>> queue;
    return queue;
}

void Picture::receive(const QImage &image, bool waited)
{
    // When only a larger copy fails, the one in hand serves on.
    if (image.isNull() && isReady())
        return;
    if (waited && !isReady() && m_fadesIn)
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
        while (root->firstChild())
            delete root->firstChild();
        const QImage image = m_failed ? Textures::image(m_fallback) : m_image;
        if (!image.isNull() && !size().isEmpty())
            addPicture(root, window(), image, boundingRect(), m_fill, m_radius);
    }
    root->setOpacity(m_fade.progress());
    return root;
}
