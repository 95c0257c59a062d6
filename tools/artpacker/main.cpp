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

// At 2, a picture 10 units wide takes 20 pixels in the atlas.
constexpr int kAtlasScale = 2;

bool save(const QByteArray &bytes, const QString &path)
{
    QSaveFile file(path);
    // QSaveFile replaces the target only on commit, so a failed write leaves the previous file in
    // place. Empty input counts as failure, since write must return more than 0.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) > 0 && file.commit();
}

/// A picture without an alpha channel is drawn without blending, which counts for one that fills the screen.
QImage withoutIdleAlpha(const QImage &picture)
{
    // One pixel with alpha below 255 is enough to keep the picture as it is.
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (qAlpha(picture.pixel(x, y)) < 255)
                return picture;
        }
    }
    return picture.convertToFormat(QImage::Format_RGB32);
}

void pack(const Artist &artist, const QDir &output)
{
    // Both manifests are drawn before anything is written, so one that throws leaves the output
    // folder untouched.
    const Atlas atlas = Atlas::pack(artist.draw("atlas.txt", kAtlasScale));
    const QMap<QString, QImage> pictures = artist.draw("pictures.txt", 1);

    bool saved = output.mkpath(".") && save(atlas.bytes, output.filePath("atlas.bin")) &&
                 save(QJsonDocument(atlas.cuts).toJson(QJsonDocument::Compact), output.filePath("atlas.json"));
    // After a failure, the && skips the remaining pictures.
    for (const auto &[name, picture] : pictures.asKeyValueRange())
        saved = saved && withoutIdleAlpha(picture).save(output.filePath(name + ".png"));
    if (!saved)
        throw std::runtime_error("cannot write to " + output.path().toStdString());
}

} // namespace

int main(int argc, char **argv)
{
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    // The program's own name counts as the first of the five.
    if (arguments.size() != 5) {
        std::cerr << "usage: artpacker SOURCE_FOLDER ICON_FOLDER FONT_FILE OUTPUT_FOLDER\n";
        return 2;
    }
    try {
        // Fonts need the application object above, and this one must be registered before pack
        // draws. A negative id means that it did not load.
        if (QFontDatabase::addApplicationFont(arguments[3]) < 0)
            throw std::runtime_error("cannot load " + arguments[3].toStdString());
        pack(Artist(arguments[1], arguments[2]), arguments[4]);
    } catch (const std::runtime_error &error) {
        std::cerr << "artpacker: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
