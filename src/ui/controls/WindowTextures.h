#pragma once

#include <QColor>
#include <QString>

class QQuickWindow;
class QSGTexture;

/// The theme's textures as a window's scene graph holds them, each made once and shared by all items that show it.
/// For use from `updatePaintNode` only.
class WindowTextures {
public:
    /// A valid `tint` replaces the colour of every pixel. `shrink` divides the resolution, for art that is shown small.
    static QSGTexture *get(QQuickWindow *window, const QString &name, const QColor &tint, int shrink);
};
