/*
 * Joins the PNG encodings end to end in name order and records where each begins.
 */
#include "Atlas.h"

#include <QBuffer>

#include <stdexcept>

Atlas Atlas::pack(const QMap<QString, QImage> &pictures)
{
    Atlas atlas;
    for (const auto &[name, picture] : pictures.asKeyValueRange()) {
        QBuffer png;
        if (!picture.save(&png, "PNG"))
            throw std::runtime_error("cannot encode " + name.toStdString());
        // The size before the append is the offset: PNGs of 300 and 200 bytes get 0 and 300.
        atlas.cuts[name] = QJsonObject{{"offset", atlas.bytes.size()},
                                       {"length", png.data().size()},
                                       {"width", picture.width()},
                                       {"height", picture.height()}};
        atlas.bytes += png.data();
    }
    return atlas;
}
