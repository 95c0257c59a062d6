/*
 * Finds embedded art by name, first in the atlas, a blob of PNGs indexed by a JSON description,
 * then among standalone PNG files. The index is parsed once, on first use, and holds views into
 * the blob. For a cut, image decodes the PNG on each call, while size needs only the index.
 */
#include "ui/theme/Textures.h"

#include "ui/theme/StyleTable.h"

#include <QFile>
#include <QImageReader>
#include <QJsonDocument>
#include <QJsonObject>
#include <QResource>

namespace {

constexpr qreal kAtlasScale = 2;

struct Cut {
    QByteArrayView png;
    QSize size;
};

QHash<QString, Cut> readCuts()
{
    QFile file(QStringLiteral(":/art/atlas.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};

    // The views stay valid after this object is gone, because the bytes belong to the registered
    // resource. data() returns them as stored, so the offsets hold only if the blob is embedded
    // uncompressed.
    const QResource atlas(QStringLiteral(":/art/atlas.bin"));
    QHash<QString, Cut> cuts;
    const QJsonObject description = QJsonDocument::fromJson(file.readAll()).object();
    for (auto entry = description.begin(); entry != description.end(); ++entry) {
        const QJsonValue cut = entry.value();
        cuts.insert(entry.key(), {{atlas.data() + cut[u"offset"].toInt(), cut[u"length"].toInt()},
                                  {cut[u"width"].toInt(), cut[u"height"].toInt()}});
    }
    return cuts;
}

const QHash<QString, Cut> &cuts()
{
    static const QHash<QString, Cut> cuts = readCuts();
    return cuts;
}

QString picturePath(const QString &name)
{
    return QStringLiteral(":/art/%1.png").arg(name);
}

bool isLargePicture(const QString &name)
{
    if (name.isEmpty())
        return false;
    const bool exists = QFile::exists(picturePath(name));
    if (!exists)
        qCWarning(lcTheme) << "Unknown texture" << name;
    return exists;
}

} // namespace

QImage Textures::image(const QString &name)
{
    QImage image;
    // An unknown name yields a default Cut, whose QSize of -1 by -1 is invalid, so the search
    // moves on.
    if (const Cut cut = cuts().value(name); cut.size.isValid()) {
        image = QImage::fromData(cut.png, "PNG");
        // A cut 64 pixels wide is drawn 32 points wide.
        image.setDevicePixelRatio(kAtlasScale);
    } else if (isLargePicture(name)) {
        image.load(picturePath(name));
    }
    return image;
}

QSizeF Textures::size(const QString &name)
{
    if (const Cut cut = cuts().value(name); cut.size.isValid())
        return QSizeF(cut.size) / kAtlasScale;
    // The reader takes the dimensions from the PNG header, without decoding pixels.
    return isLargePicture(name) ? QImageReader(picturePath(name)).size() : QSize(0, 0);
}

QStringList Textures::namesStartingWith(const QString &prefix)
{
    QStringList names = cuts().keys();
    names.removeIf([&](const QString &name) { return !name.startsWith(prefix); });
    // Hash keys come in no fixed order.
    names.sort();
    return names;
}
