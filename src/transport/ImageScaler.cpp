#include "transport/ImageScaler.h"

#include <QPainter>

#include <algorithm>

namespace {

// The largest texture that every phone's graphics can hold.
constexpr int kMaxSide = 2048;

QSize capped(QSize target)
{
    if (target.width() > kMaxSide)
        target = {kMaxSide, int(qint64(target.height()) * kMaxSide / target.width())};
    if (target.height() > kMaxSide)
        target = {int(qint64(target.width()) * kMaxSide / target.height()), kMaxSide};
    return target;
}

QImage scaled(const QImage &source, double ratio)
{
    const QSize size(qRound(source.width() * ratio), qRound(source.height() * ratio));
    return source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

QImage ImageScaler::zoomBitmapData(const QImage &bitmapData, int width, int height, int scaleFactor)
{
    const QSize target = capped(QSize(width, height) * scaleFactor);
    if (bitmapData.isNull() || target.isEmpty())
        return {};

    const qint64 sourceWidth = bitmapData.width();
    const qint64 sourceHeight = bitmapData.height();
    QRect centre = bitmapData.rect();
    if (sourceWidth * target.height() > target.width() * sourceHeight) {
        const int strip = int((double(sourceWidth) - double(target.width()) * sourceHeight / target.height()) / 2);
        centre.adjust(strip, 0, -strip, 0);
    } else if (sourceHeight * target.width() > target.height() * sourceWidth) {
        const int strip = int((double(sourceHeight) - double(target.height()) * sourceWidth / target.width()) / 2);
        centre.adjust(0, strip, 0, -strip);
    }
    const QImage source = centre == bitmapData.rect() ? bitmapData : bitmapDataCrop(bitmapData, centre);
    if (source.size() == target)
        return source;
    const double scale = std::min(double(target.width()) / source.width(), double(target.height()) / source.height());
    QImage result(target, QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(scale, scale);
    painter.drawImage(QPoint(), source);
    return result;
}

QImage ImageScaler::bitmapDataCrop(const QImage &bitmapdata, const QRect &rect)
{
    QImage result(rect.size(), QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.drawImage(QPoint(), bitmapdata, rect);
    return result;
}

QImage ImageScaler::scaleBitmap(const QImage &bitmap, const QString &scaleMode, int width, int height, bool center)
{
    if (bitmap.isNull() || bitmap.width() <= 0 || bitmap.height() <= 0)
        return {};
    const double widthRatio = double(width) / bitmap.width();
    const double heightRatio = double(height) / bitmap.height();
    if (scaleMode == ZOOM) {
        if (width <= 0)
            width = qRound(bitmap.width() * heightRatio);
        const QImage cover = scaled(bitmap, std::max(double(width) / bitmap.width(), heightRatio));
        return cover.copy((cover.width() - width) / 2, (cover.height() - height) / 2, width, height);
    }
    if (scaleMode == SCALE)
        return scaled(bitmap, center ? std::min(widthRatio, heightRatio) : std::max(widthRatio, heightRatio));
    return {};
}
