#pragma once

#include <QImage>

class QIODevice;

/// Turns the bytes of a picture file into pixels that are ready for upload. Safe on any thread.
class PictureDecoder {
public:
    /// Scaled down, never up, until it just covers `size`; a side of 0 or less sets no demand. Null when the bytes are
    /// no picture, or one with more pixels than a phone should hold.
    static QImage decode(QByteArray bytes, QSize size);
    /// The same for a file that is read from `device`, which is never held whole in memory.
    static QImage decode(QIODevice &device, QSize size);
    /// Drops an alpha channel that no pixel uses, in place. Without one the scene draws the picture as opaque, which
    /// spares it blending and drawing what lies under it.
    static void dropUnusedAlpha(QImage &image);
};
