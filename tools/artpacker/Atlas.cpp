#include "Atlas.h"

#include <algorithm>

namespace {

constexpr int kWidth = 1024;
constexpr int kBleed = 2;

/// Puts each picture as high up as it fits. `skyline` holds the first free row of every column.
QPoint place(QList<int> &skyline, QSize picture)
{
    const QSize cell = picture + QSize(2 * kBleed, 2 * kBleed);
    const auto topAt = [&](int x) {
        return *std::max_element(skyline.begin() + x, skyline.begin() + x + cell.width());
    };

    QPoint best(0, topAt(0));
    for (int x = 1; x + cell.width() <= kWidth; ++x) {
        if (skyline[x] != skyline[x - 1] && topAt(x) < best.y())
            best = {x, topAt(x)};
    }
    std::fill_n(skyline.begin() + best.x(), cell.width(), best.y() + cell.height());
    return best + QPoint(kBleed, kBleed);
}

/// Repeats the edge pixels outwards, so that a stretched frame never picks up its neighbour.
void copyWithBleed(const QImage &picture, QImage &bitmap, QPoint corner)
{
    for (int y = -kBleed; y < picture.height() + kBleed; ++y) {
        for (int x = -kBleed; x < picture.width() + kBleed; ++x) {
            const QPoint nearest(std::clamp(x, 0, picture.width() - 1), std::clamp(y, 0, picture.height() - 1));
            bitmap.setPixel(corner + QPoint(x, y), picture.pixel(nearest));
        }
    }
}

} // namespace

Atlas Atlas::pack(const QMap<QString, QImage> &pictures)
{
    QList<QImage> distinct;
    for (const QImage &picture : pictures) {
        if (!distinct.contains(picture))
            distinct.append(picture);
    }
    std::stable_sort(distinct.begin(), distinct.end(),
                     [](const QImage &a, const QImage &b) { return a.height() > b.height(); });

    QList<int> skyline(kWidth, 0);
    QList<QPoint> corners;
    for (const QImage &picture : distinct)
        corners.append(place(skyline, picture.size()));

    Atlas atlas;
    const int height = *std::max_element(skyline.begin(), skyline.end());
    atlas.bitmap = QImage(kWidth, height, QImage::Format_ARGB32_Premultiplied);
    atlas.bitmap.fill(Qt::transparent);
    for (qsizetype i = 0; i < distinct.size(); ++i)
        copyWithBleed(distinct[i], atlas.bitmap, corners[i]);

    for (const auto &[name, picture] : pictures.asKeyValueRange()) {
        const QPoint corner = corners[distinct.indexOf(picture)];
        atlas.frames[name] =
            QJsonObject{{"x", corner.x()}, {"y", corner.y()}, {"width", picture.width()}, {"height", picture.height()}};
    }
    return atlas;
}
