#pragma once

#include <QImage>
#include <QJsonObject>
#include <QMap>

/// Many pictures in one bitmap, and the rectangle of each by name. Equal pictures share a rectangle.
struct Atlas {
    QImage bitmap;
    QJsonObject frames;

    static Atlas pack(const QMap<QString, QImage> &pictures);
};
