#include "ui/theme/Textures.h"

#include "ui/theme/StyleTable.h"

#include <QFile>
#include <QImageReader>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

constexpr qreal kAtlasScale = 2;

QHash<QString, QRect> readCuts()
{
    QFile file(QStringLiteral(":/art/atlas.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};

    QHash<QString, QRect> cuts;
    const QJsonObject description = QJsonDocument::fromJson(file.readAll()).object();
    for (auto entry = description.begin(); entry != description.end(); ++entry) {
        const QJsonValue cut = entry.value();
        cuts.insert(entry.key(), {cut[u"x"].toInt(), cut[u"y"].toInt(), cut[u"width"].toInt(), cut[u"height"].toInt()});
    }
    return cuts;
}

const QHash<QString, QRect> &cuts()
{
    static const QHash<QString, QRect> cuts = readCuts();
    return cuts;
}

const QImage &atlas()
{
    static const QImage atlas(QStringLiteral(":/art/atlas.png"));
    return atlas;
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
    if (const QRect cut = cuts().value(name); cut.isValid()) {
        image = atlas().copy(cut);
        image.setDevicePixelRatio(kAtlasScale);
    } else if (isLargePicture(name)) {
        image.load(picturePath(name));
    }
    return image;
}

QSizeF Textures::size(const QString &name)
{
    if (const QRect cut = cuts().value(name); cut.isValid())
        return QSizeF(cut.size()) / kAtlasScale;
    return isLargePicture(name) ? QImageReader(picturePath(name)).size() : QSize(0, 0);
}

QStringList Textures::namesStartingWith(const QString &prefix)
{
    QStringList names = cuts().keys();
    names.removeIf([&](const QString &name) { return !name.startsWith(prefix); });
    names.sort();
    return names;
}
