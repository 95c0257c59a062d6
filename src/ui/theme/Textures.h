#pragma once

#include <QImage>
#include <QSizeF>
#include <QStringList>

/// The embedded art by name: the cuts of the atlas and the large pictures.
class Textures {
public:
    /// The image knows its pixels per point. It is null for the empty name and, with a warning, for an unknown one.
    static QImage image(const QString &name);
    /// In points.
    static QSizeF size(const QString &name);
    /// The atlas names that begin with `prefix`, in ascending order.
    static QStringList namesStartingWith(const QString &prefix);
};
