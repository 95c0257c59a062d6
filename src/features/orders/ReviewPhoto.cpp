/*
 * Decodes the camera's file, shrinks the picture to the limit and later encodes it; failure shows
 * as an empty result.
 */
#include "features/orders/ReviewPhoto.h"

#include "transport/PictureDecoder.h"

#include <QBuffer>

namespace {
constexpr QSize kLandscapeLimit{1280, 720};
constexpr int kJpegQuality = 80;
} // namespace

QSize ReviewPhoto::limited(QSize size)
{
    const QSize limit = size.width() > size.height() ? kLandscapeLimit : kLandscapeLimit.transposed();
    // 4000 by 3000 becomes 960 by 720. A strip of 5000 by 1 would get height 0, hence the minimum
    // of 1.
    return size.boundedTo(limit) == size ? size : size.scaled(limit, Qt::KeepAspectRatio).expandedTo({1, 1});
}

QImage ReviewPhoto::fromFile(const QByteArray &file)
{
    const QImage picture = PictureDecoder::decode(file, {});
    if (picture.isNull())
        return {};
    return picture.scaled(limited(picture.size()), Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QByteArray ReviewPhoto::toJpeg(const QImage &photo)
{
    QBuffer buffer;
    return photo.save(&buffer, "JPEG", kJpegQuality) ? buffer.data() : QByteArray();
}
