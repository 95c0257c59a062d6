// Turns the manifests and SVG files of assets/art into the bitmaps that the application embeds.

#include "Artist.h"
#include "Atlas.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QSaveFile>

#include <iostream>
#include <stdexcept>

namespace {

constexpr int kAtlasScale = 2;

bool save(const QJsonObject &object, const QString &path)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(QJsonDocument(object).toJson(QJsonDocument::Compact)) > 0 &&
           file.commit();
}

void pack(const Artist &artist, const QDir &output)
{
    const Atlas atlas = Atlas::pack(artist.draw("atlas.txt", kAtlasScale));
    QMap<QString, QImage> pictures = artist.draw("pictures.txt", 1);
    pictures.insert("atlas", atlas.bitmap);

    bool saved = output.mkpath(".") && save(atlas.frames, output.filePath("atlas.json"));
    for (const auto &[name, picture] : pictures.asKeyValueRange())
        saved = saved && picture.save(output.filePath(name + ".png"));
    if (!saved)
        throw std::runtime_error("cannot write to " + output.path().toStdString());
}

} // namespace

int main(int argc, char **argv)
{
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 5) {
        std::cerr << "usage: artpacker SOURCE_FOLDER ICON_FOLDER FONT_FILE OUTPUT_FOLDER\n";
        return 2;
    }
    try {
        if (QFontDatabase::addApplicationFont(arguments[3]) < 0)
            throw std::runtime_error("cannot load " + arguments[3].toStdString());
        pack(Artist(arguments[1], arguments[2]), arguments[4]);
    } catch (const std::runtime_error &error) {
        std::cerr << "artpacker: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
