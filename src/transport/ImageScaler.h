#pragma once

#include <QImage>
#include <QString>

/// Scales and crops pictures, such as the full-screen backgrounds made from the embedded art.
class ImageScaler {
public:
    /// Cover: the picture fills the size and its overflow is cut off.
    static inline const QString ZOOM = QStringLiteral("noBorder");
    /// Fit: the whole picture shows.
    static inline const QString SCALE = QStringLiteral("showAll");

    /// Covers `width` by `height` points at `scaleFactor` pixels each, cut to that shape around the centre. Each side
    /// has at most 2048 pixels; a larger target shrinks in its own proportions.
    static QImage zoomBitmapData(const QImage &bitmapData, int width, int height, int scaleFactor);
    /// The part of the picture within `rect`, transparent where `rect` reaches beyond it.
    static QImage bitmapDataCrop(const QImage &bitmapdata, const QRect &rect);
    /// ZOOM: covers the size and keeps its centre; a `width` of 0 keeps the proportions at `height`. SCALE: scaled by
    /// the smaller ratio when `center`, else by the larger, and not cut. Null for any other mode.
    static QImage scaleBitmap(const QImage &bitmap, const QString &scaleMode, int width, int height, bool center);
};
