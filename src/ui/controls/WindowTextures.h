#pragma once

#include <QColor>
#include <QString>

#include <QSize>

#include <functional>
#include <memory>

class QPainter;
class QImage;
class QQuickWindow;
class QSGTexture;

/// The theme's textures as a window's scene graph holds them, each made once and shared by all items that show it.
/// A large one lives only while something shows it. For use from `updatePaintNode` only.
class WindowTextures {
public:
    /// A valid `tint` replaces the colour of every pixel. `shrink` divides the resolution, for art that is shown small.
    static std::shared_ptr<QSGTexture> get(QQuickWindow *window, const QString &name, const QColor &tint, int shrink);
    /// Whether every pixel of a texture that `get` made is the same, so that any part of it draws as any other.
    static bool isPlain(QQuickWindow *window, const QString &name, const QColor &tint, int shrink);
    /// A texture of `pixels` that `paint` draws from the tinted art once, shared while something shows it.
    static std::shared_ptr<QSGTexture> painted(QQuickWindow *window, const QString &name, const QColor &tint,
                                               QSize pixels,
                                               const std::function<void(QPainter &, const QImage &art)> &paint);
};
