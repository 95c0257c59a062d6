#include "ui/controls/TextureNode.h"

#include "ui/controls/WindowTextures.h"
#include "ui/theme/ScaleGrids.h"
#include "ui/theme/Textures.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>

#include <array>

namespace {

// Art stretched over a grid up to this size is painted once into a texture of its own, and drawn as one piece in place
// of nine: the software renderer would scale the stretched slices anew for every frame.
constexpr int kMostPixelsPainted = 256 * 128;

/// A band of the texture along one axis, as fractions of its length, and where it is drawn.
struct Band {
    qreal sourceStart;
    qreal sourceEnd;
    qreal start;
    qreal end;
};

std::array<Band, 3> bands(qreal natural, qreal gridStart, qreal gridLength, qreal start, qreal length, qreal pixelRatio)
{
    const qreal before = std::min(gridStart, natural);
    const qreal after = std::max(natural - before - gridLength, 0.0);
    // Borders shrink when they do not fit, and meet on whole pixels so that no seam shows.
    const qreal scale = before + after > length ? length / (before + after) : 1;
    const auto snapped = [&](qreal offset) { return std::round((start + offset) * pixelRatio) / pixelRatio; };
    const qreal first = snapped(before * scale);
    const qreal second = snapped(length - after * scale);
    // Smoothing would blend the borders into the stretched band, so it is taken from just inside its edges.
    const qreal inset = before + after > 0 ? 0.25 : 0;
    const qreal middle = std::min(before + gridLength / 2, natural - 2 * inset);
    const qreal reach = std::max(gridLength / 2 - inset, 0.25);
    return {{{0, before / natural, snapped(0), first},
             {(middle - reach) / natural, std::min((middle + reach) / natural, 1.0), first, second},
             {1 - after / natural, 1, second, snapped(length)}}};
}

/// Smoothing looks at four pixels only, so art that is shown at less than half its resolution is reduced first.
int shrinkFor(QSizeF natural, QSizeF shown, qreal pixelRatio)
{
    const qreal excess = 2 * std::min(natural.width() / shown.width(), natural.height() / shown.height()) / pixelRatio;
    return excess > 2 ? static_cast<int>(excess / 2) : 1;
}

} // namespace

void TextureNode::show(QQuickWindow *window, const QString &name, const QColor &tint, const QRectF &target,
                       const QRectF &grid)
{
    const QSizeF natural = Textures::size(name);
    if (natural.isEmpty() || target.isEmpty()) {
        setSlices(window, nullptr, {});
        return;
    }

    const qreal ratio = window->effectiveDevicePixelRatio();
    const int shrink = grid.isNull() ? shrinkFor(natural, target.size(), ratio) : 1;
    const std::shared_ptr<QSGTexture> texture = WindowTextures::get(window, name, tint, shrink);
    const QSizeF pixels = texture->textureSize();
    const QRectF middle = grid.isNull() ? QRectF({}, natural) : grid;

    const auto snapped = [ratio](qreal at) { return std::round(at * ratio) / ratio; };
    const QRectF whole(QPointF(snapped(target.left()), snapped(target.top())),
                       QPointF(snapped(target.right()), snapped(target.bottom())));
    // A texture of one colour draws its nine slices as one, which spares the renderer eight nodes.
    if (WindowTextures::isPlain(window, name, tint, shrink)) {
        setSlices(window, texture, {{{{}, pixels}, whole}});
        return;
    }

    const auto slicesOver = [&](const QRectF &over, QSizeF art) {
        QList<Slice> slices;
        for (const Band &row : bands(natural.height(), middle.y(), middle.height(), over.y(), over.height(), ratio)) {
            for (const Band &column :
                 bands(natural.width(), middle.x(), middle.width(), over.x(), over.width(), ratio)) {
                const Slice slice{{QPointF(column.sourceStart * art.width(), row.sourceStart * art.height()),
                                   QPointF(column.sourceEnd * art.width(), row.sourceEnd * art.height())},
                                  {QPointF(column.start, row.start), QPointF(column.end, row.end)}};
                if (!slice.target.isEmpty())
                    slices.append(slice);
            }
        }
        return slices;
    };
    const QList<Slice> slices = slicesOver(target, pixels);

    const QSize shown = (whole.size() * ratio).toSize();
    const bool isOwnGrid = grid == ScaleGrids::ofTexture(name);
    if (slices.size() > 1 && isOwnGrid && qint64(shown.width()) * shown.height() <= kMostPixelsPainted) {
        const QRectF own({}, whole.size());
        const auto paint = [&](QPainter &painter, const QImage &art) {
            painter.scale(ratio, ratio);
            for (const Slice &slice : slicesOver(own, art.size()))
                painter.drawImage(slice.target, art, slice.source);
        };
        setSlices(window, WindowTextures::painted(window, name, tint, shown, paint), {{QRectF({}, shown), whole}});
        return;
    }
    setSlices(window, texture, slices);
}

void TextureNode::setSlices(QQuickWindow *window, const std::shared_ptr<QSGTexture> &texture,
                            const QList<Slice> &slices)
{
    while (childCount() > slices.size())
        delete lastChild();

    QSGNode *next = firstChild();
    for (const Slice &slice : slices) {
        auto *node = next ? static_cast<QSGImageNode *>(next) : window->createImageNode();
        if (node->texture() != texture.get())
            node->setTexture(texture.get());
        node->setFiltering(m_isSmooth ? QSGTexture::Linear : QSGTexture::Nearest);
        node->setSourceRect(slice.source);
        node->setRect(slice.target);
        if (next)
            next = next->nextSibling();
        else
            appendChildNode(node);
    }
    m_texture = texture;
}
