#include "ui/controls/WindowTextures.h"

#include "ui/theme/Textures.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGTexture>

#include <map>
#include <memory>
#include <tuple>

namespace {

using Key = std::tuple<QString, QRgb, int>;
using Store = std::map<Key, std::unique_ptr<QSGTexture>>;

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
    if (tint.isValid()) {
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(image.rect(), tint);
    }
    return image;
}

} // namespace

QSGTexture *WindowTextures::get(QQuickWindow *window, const QString &name, const QColor &tint, int shrink)
{
    auto &texture = storeOf(window)[{name, tint.isValid() ? tint.rgba() : 0, shrink}];
    if (!texture)
        texture.reset(window->createTextureFromImage(prepared(name, tint, shrink), QQuickWindow::TextureCanUseAtlas));
    return texture.get();
}
