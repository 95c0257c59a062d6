#pragma once

#include <QRectF>
#include <QSGNode>

#include <memory>

class QQuickWindow;
class QSGTexture;

/// Draws a texture of the theme, whole or in nine slices, from nodes that every scene-graph backend has.
class TextureNode : public QSGOpacityNode {
public:
    /// `grid` is the part that stretches, in points of the texture; a null one stretches all of it.
    void show(QQuickWindow *window, const QString &name, const QColor &tint, const QRectF &target,
              const QRectF &grid = {});
    /// Without smoothing the texture is sampled at its nearest pixel, which costs less under a large item.
    void setSmooth(bool smooth) { m_isSmooth = smooth; }

private:
    struct Slice {
        QRectF source;
        QRectF target;
    };

    void setSlices(QQuickWindow *window, const std::shared_ptr<QSGTexture> &texture, const QList<Slice> &slices);

    std::shared_ptr<QSGTexture> m_texture;
    bool m_isSmooth = true;
};
