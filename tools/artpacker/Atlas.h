#pragma once

#include <QImage>
#include <QJsonObject>
#include <QMap>

/// Many pictures in one file, and the place and size of each by name. Each is a PNG of its own, so that the app decodes
/// only what it shows; the scene graph then gathers those in one texture.
struct Atlas {
    QByteArray bytes;
    QJsonObject cuts;

    static Atlas pack(const QMap<QString, QImage> &pictures);
};
