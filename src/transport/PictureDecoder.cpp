#include "transport/PictureDecoder.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>

namespace {

constexpr qint64 kMaxPixels = 32'000'000;

QSize covering(QSize natural, QSize wanted)
{
    const double scale = std::max(double(wanted.width()) / natural.width(), double(wanted.height()) / natural.height());
    return scale > 0 && scale < 1 ? (natural * scale).expandedTo({1, 1}) : natural;
}

bool isOpaque(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        if (!std::all_of(line, line + image.width(), [](QRgb pixel) { return qAlpha(pixel) == 255; }))
            return false;
    }
    return true;
}

} // namespace

QImage PictureDecoder::decode(QByteArray bytes, QSize size)
{
    QBuffer buffer(&bytes);
    return decode(buffer, size);
}

QImage PictureDecoder::decode(QIODevice &device, QSize size)
{
    QImageReader reader(&device);
    const QSize natural = reader.size();
    if (natural.isEmpty() || qint64(natural.width()) * natural.height() > kMaxPixels)
        return {};

    // Photos from a phone are often stored on their side, and are turned only after scaling.
    reader.setAutoTransform(true);
    if (reader.transformation().testFlag(QImageIOHandler::TransformationRotate90))
        size.transpose();
    if (const QSize scaled = covering(natural, size); scaled != natural)
        reader.setScaledSize(scaled);

    QImage image = reader.read();
    image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    // Many files carry an alpha channel that they never use.
    dropUnusedAlpha(image);
    return image;
}

void PictureDecoder::dropUnusedAlpha(QImage &image)
{
    if (image.format() == QImage::Format_ARGB32_Premultiplied && isOpaque(image))
        image.reinterpretAsFormat(QImage::Format_RGB32);
}
