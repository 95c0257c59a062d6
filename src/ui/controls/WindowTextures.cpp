#include "ui/controls/WindowTextures.h"

#include "transport/PictureDecoder.h"
#include "ui/theme/Textures.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGTexture>

#include <map>
#include <tuple>

namespace {

constexpr int kMostPixelsKept = 512 * 512;

struct Entry {
    std::weak_ptr<QSGTexture> inUse;
    std::shared_ptr<QSGTexture> kept;
    bool isPlain = false;
};

// A painted texture has its size in pixels as the last part; the others have none.
using Key = std::tuple<QString, QRgb, int, std::pair<int, int>>;
using Store = std::map<Key, Entry>;

Store &storeOf(QQuickWindow *window)
{
    // A window draws on one thread, and its textures have to die on that thread before its graphics context does.
    thread_local std::map<QQuickWindow *, Store> stores;
    const auto [entry, isNew] = stores.try_emplace(window);
    if (isNew) {
        const auto release = [window] { stores.erase(window); };
        const auto once = static_cast<Qt::ConnectionType>(Qt::DirectConnection | Qt::SingleShotConnection);
        QObject::connect(window, &QQuickWindow::sceneGraphInvalidated, window, release, once);
        QObject::connect(window, &QObject::destroyed, release);
    }
    return entry->second;
}

QImage prepared(const QString &name, const QColor &tint, int shrink)
{
    QImage image = Textures::image(name);
    image.setDevicePixelRatio(1);
    if (shrink > 1)
        image =
            image.scaled((image.size() / shrink).expandedTo({1, 1}), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // In place; the scene graph would convert a copy.
    if (tint.isValid() || image.hasAlphaChannel())
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
    if (tint.isValid()) {
        QPainter painter(&image);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(image.rect(), tint);
    }
    PictureDecoder::dropUnusedAlpha(image);
    return image;
}

bool isOneColour(const QImage &image)
{
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != first)
                return false;
        }
    }
    return true;
}

Entry &entryOf(QQuickWindow *window, const QString &name, const QColor &tint, int shrink, QSize pixels = {})
{
    return storeOf(window)[{name, tint.isValid() ? tint.rgba() : 0, shrink, {pixels.width(), pixels.height()}}];
}

} // namespace

std::shared_ptr<QSGTexture> WindowTextures::get(QQuickWindow *window, const QString &name, const QColor &tint,
                                                int shrink)
{
    Entry &entry = entryOf(window, name, tint, shrink);
    std::shared_ptr<QSGTexture> texture = entry.inUse.lock();
    if (!texture) {
        const QImage image = prepared(name, tint, shrink);
        // Not in the scene graph's shared atlas: that takes as many pixels as the window for the first small texture,
        // more than all the art that a screen shows.
        texture.reset(window->createTextureFromImage(image));
        entry = {texture, image.width() * image.height() <= kMostPixelsKept ? texture : nullptr,
                 !image.isNull() && isOneColour(image)};
    }
    return texture;
}

bool WindowTextures::isPlain(QQuickWindow *window, const QString &name, const QColor &tint, int shrink)
{
    return entryOf(window, name, tint, shrink).isPlain;
}

std::shared_ptr<QSGTexture> WindowTextures::painted(QQuickWindow *window, const QString &name, const QColor &tint,
                                                    QSize pixels,
                                                    const std::function<void(QPainter &, const QImage &)> &paint)
{
    if (std::shared_ptr<QSGTexture> texture = entryOf(window, name, tint, 1, pixels).inUse.lock())
        return texture;
    // One is made for each size that is shown, and none is kept once nothing shows it.
    std::erase_if(storeOf(window), [](const auto &entry) {
        return std::get<3>(entry.first) != std::pair(0, 0) && entry.second.inUse.expired();
    });
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    paint(painter, prepared(name, tint, 1));
    painter.end();
    PictureDecoder::dropUnusedAlpha(image);
    std::shared_ptr<QSGTexture> texture(window->createTextureFromImage(image));
    entryOf(window, name, tint, 1, pixels).inUse = texture;
    return texture;
}
