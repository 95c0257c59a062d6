#pragma once

#include <QJsonObject>
#include <QString>

/// A picture of the account data: its address and, where the server knows it, its size in pixels.
struct MImage {
    int id = 0;
    int height = 0;
    QString source;
    int width = 0;

    static MImage fromJson(const QJsonObject &json);

    /// The height over the width, or `fallback` while the size is unknown.
    double heightRatio(double fallback) const;

    bool operator==(const MImage &) const = default;
};
