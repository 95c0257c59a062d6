#pragma once

#include <QImage>

/// The road of a review's photo from the camera to the server.
namespace ReviewPhoto {

/// Within 1280 by 720 pixels, lying or standing as the picture does. Never enlarged.
QSize limited(QSize size);
/// Null when the file is no picture.
QImage fromFile(const QByteArray &file);
/// Empty when the encoder fails.
QByteArray toJpeg(const QImage &photo);

} // namespace ReviewPhoto
