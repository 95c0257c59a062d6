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
};

using Key = std::tuple<QString, QRgb, int>;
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

} // namespace

std::shared_ptr<QSGTexture> WindowTextures::get(QQuickWindow *window, const QString &name, const QColor &tint,
                                                int shrink)
{
    Entry &entry = storeOf(window)[{name, tint.isValid() ? tint.rgba() : 0, shrink}];
    std::shared_ptr<QSGTexture> texture = entry.inUse.lock();
    if (!texture) {
        const QImage image = prepared(name, tint, shrink);
        // Not in the scene graph's shared atlas: that takes as many pixels as the window for the first small texture,
        // more than all the art that a screen shows.
        texture.reset(window->createTextureFromImage(image));
        entry = {texture, image.width() * image.height() <= kMostPixelsKept ? texture : nullptr};
    }
    return texture;
}
